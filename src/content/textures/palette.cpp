/*
 * Turns colour text into Colour values and compares colours. KitMainColour sends text starting
 * with '#' to ParseHex and the rest to ParseKitName, which looks up both colour words through
 * KitColour. Text that can't be read gives an empty result, not a default colour.
 */
#include "content/textures/palette.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

namespace Textures {
namespace {

// Kit colours as dyed cloth: saturated but not pure primaries.
const std::array<std::pair<std::string_view, Colour>, 6> kKitColours{{
    {"black", {0.11f, 0.11f, 0.12f, 1}},
    {"white", {0.96f, 0.96f, 0.95f, 1}},
    {"red", {0.80f, 0.09f, 0.15f, 1}},
    {"green", {0.05f, 0.53f, 0.27f, 1}},
    {"blue", {0.10f, 0.29f, 0.70f, 1}},
    {"yellow", {0.98f, 0.80f, 0.08f, 1}},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Colour> ParseHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        int hi = HexDigit(text[size_t(2 * i)]), lo = HexDigit(text[size_t(2 * i + 1)]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "B8" becomes 11 * 16 + 8 = 184, then 184 / 255, about 0.72.
        channels[i] = float(hi * 16 + lo) / 255.0f;
    }
    return Colour{channels[0], channels[1], channels[2], 1};
}

std::optional<Colour> KitColour(std::string_view name) {
    for (const auto& [known, colour] : kKitColours) {
        if (known == name) return colour;
    }
    return std::nullopt;
}

std::optional<KitName> ParseKitName(std::string_view name) {
    size_t first = name.find('_');
    size_t second = first == std::string_view::npos ? first : name.find('_', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    auto a = KitColour(name.substr(first + 1, second - first - 1));
    auto b = KitColour(name.substr(second + 1));
    // In "stripes_red_white" the underscores are at 7 and 11. An empty kind is refused, and a
    // third underscore fails as part of the second colour's name. The kind itself is not checked
    // here.
    if (first == 0 || !a || !b) return std::nullopt;
    return KitName{std::string(name.substr(0, first)), *a, *b};
}

std::optional<Colour> KitMainColour(std::string_view kit) {
    if (kit.starts_with('#')) return ParseHex(kit);
    if (auto name = ParseKitName(kit)) return name->first;
    return std::nullopt;
}

float Luminance(Colour c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// Alpha is left out; black to white gives the largest distance between in-range colours, about
// 1.73.
float ColourDistance(Colour a, Colour b) {
    return glm::length(glm::vec3(a) - glm::vec3(b));
}

Colour InkOn(Colour background) {
    // Kit yellow, at about 0.79, gets navy ink; kit green, at about 0.41, gets white.
    return Luminance(background) > 0.6f ? Menu::navy : Menu::white;
}

}  // namespace Textures
