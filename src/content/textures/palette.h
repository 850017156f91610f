#pragma once
// Colours shared by the generators: the menu palette, the kit colour names of the reference data
// and the helpers that keep ink readable on any background.

#include <optional>
#include <string>
#include <string_view>

#include "content/textures/canvas.h"

namespace Textures {

namespace Menu {
inline const Colour navy{11 / 255.f, 26 / 255.f, 46 / 255.f, 1};       // #0B1A2E
inline const Colour panel{18 / 255.f, 40 / 255.f, 74 / 255.f, 0.85f};  // #12284A at 85%
inline const Colour accent{184 / 255.f, 240 / 255.f, 58 / 255.f, 1};   // #B8F03A
inline const Colour muted{154 / 255.f, 167 / 255.f, 184 / 255.f, 1};   // #9AA7B8
inline const Colour white{1, 1, 1, 1};
inline const Colour alert{1, 90 / 255.f, 90 / 255.f, 1};
inline const Colour gold{245 / 255.f, 197 / 255.f, 24 / 255.f, 1};
}  // namespace Menu

// "#rrggbb" (the '#' optional); nothing for anything else.
std::optional<Colour> ParseHex(std::string_view text);
// The kit colour names: black, white, red, green, blue, yellow.
std::optional<Colour> KitColour(std::string_view name);

// A kit texture name "<kind>_<colour>_<colour>", e.g. "stripes_red_white".
struct KitName {
    std::string kind;
    Colour first;
    Colour second;
};
std::optional<KitName> ParseKitName(std::string_view name);
// The main colour of a kit string ("#rrggbb" or a kit texture name).
std::optional<Colour> KitMainColour(std::string_view kit);

float Luminance(Colour c);
float ColourDistance(Colour a, Colour b);
// White or navy, whichever reads better on background.
Colour InkOn(Colour background);

}  // namespace Textures
