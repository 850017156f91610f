#pragma once
// Decoding UTF-8 one code point at a time. Damaged sequences give U+FFFD and move on by a byte,
// so any bytes at all decode without running past the end.

#include <cstdint>
#include <string_view>

namespace engine::gui {

constexpr uint32_t kReplacementCharacter = 0xFFFD;

// The code point starting at text[at]; at moves past it. at must be below text.size().
uint32_t NextCodepoint(std::string_view text, size_t& at);

}  // namespace engine::gui
