#pragma once
// The navigation bar's title on the competition screens: the running competition's name, with
// its flag.

#include <string>

// The name followed by suffix; nothing without a running competition.
void SetCompetitionNavTitle(const std::string& suffix = "");
