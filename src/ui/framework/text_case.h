#pragma once
// Upper case and trimming for captions. Upper case covers ASCII and the Latin letters of the
// team and competition names (Turkish dotless i becomes I); other text passes unchanged.

#include <string>
#include <string_view>

std::string UpperText(std::string_view text);
std::string TrimText(std::string_view text);
// Characters, not bytes, of UTF-8 text.
int CharCount(std::string_view text);
