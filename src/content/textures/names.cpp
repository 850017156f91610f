/*
 * Checks and converts the short text pieces that texture paths are built from, using plain
 * functions without shared state.
 */
#include "content/textures/names.h"

#include <cctype>
#include <cstdint>

namespace Textures {

std::optional<int> ParseIndex(std::string_view digits, int max) {
    // Nine digits at most keep value from overflowing an int; "0" passes but "07" does not, so
    // each number has one spelling.
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits.front() == '0')) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > max) return std::nullopt;
    return value;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    // toupper is undefined for negative values, which a plain char may hold.
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

uint32_t StableHash(std::string_view text) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (char c : text) hash = (hash ^ uint8_t(c)) * 16777619u;
    return hash;
}

}  // namespace Textures
