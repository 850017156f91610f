#pragma once
// Reading the variable part of a texture path ("club_12" -> 12, "CL" <-> "cl").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Textures {

// Plain decimal digits without sign or leading zeros, at most max; nothing otherwise.
std::optional<int> ParseIndex(std::string_view digits, int max);
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);
// A stable small hash for picking design variants (std::hash may differ between builds).
uint32_t StableHash(std::string_view text);

}  // namespace Textures
