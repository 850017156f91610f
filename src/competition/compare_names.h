#pragma once
// Alphabetical order of names as players expect it: case and accents only break ties, so
// "Çaykur" sits among the C's and "élan" next to "Elan".

#include <string_view>

// -1 when a sorts before b, 1 after, 0 when the names read the same. Text is UTF-8; bytes that
// are not valid UTF-8 count as characters of their own.
int CompareNames(std::string_view a, std::string_view b);
