/*
 * Maps keys to names and back through one table that must follow the order of Key. The table
 * leaves out Unknown, so positions are one lower than key values: Num0 is 27 and its name sits at
 * 26.
 */
#include "engine/key_names.h"

#include <array>

namespace engine {
namespace {

// In the order of the enumeration, from A.
// clang-format off
constexpr std::array<std::string_view, size_t(Key::Count) - 1> kNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z",
    "Num0", "Num1", "Num2", "Num3", "Num4", "Num5", "Num6", "Num7", "Num8", "Num9",
    "Escape", "Space", "Enter", "Backspace", "Tab",
    "Left", "Right", "Up", "Down",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
// clang-format on

}  // namespace

std::string_view KeyName(Key key) {
    const size_t index = size_t(key);
    // Also keeps index - 1 from wrapping around at zero.
    if (index == 0 || index >= size_t(Key::Count)) return {};
    return kNames[index - 1];
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // Adds back the one that KeyName takes off.
        if (kNames[i] == name) return Key(i + 1);
    }
    return std::nullopt;
}

}  // namespace engine
