// Pitch grass, 256x256 and tileable both ways: a light and a dark mown band side by side (the
// mower's direction flips the sheen), blade streaks and soft patchiness. Layer 1 is the lighter
// turf, layer 2 the darker; skins 1..3 are three greens.

#include <array>
#include <cmath>

#include "content/textures/generators.h"
#include "content/textures/names.h"
#include "content/textures/palette.h"

namespace Textures {
namespace {

constexpr int kSize = 256;

const std::array<Colour, 3> kGreens{{
    {0.24f, 0.55f, 0.22f, 1},
    {0.18f, 0.49f, 0.24f, 1},
    {0.32f, 0.60f, 0.22f, 1},
}};

}  // namespace

engine::TexturePainter GrassPainter(std::string_view name) {
    if (name.size() != 3 || name[1] != '_') return {};
    auto layer = ParseIndex(name.substr(0, 1), 2);
    auto skin = ParseIndex(name.substr(2), 3);
    if (!layer || !skin || *layer < 1 || *skin < 1) return {};
    return [layer, skin] {
        Colour base = Shaded(kGreens[size_t(*skin - 1)], *layer == 1 ? 1.06f : 0.9f);
        int seed = *skin * 10 + *layer;
        Canvas canvas(kSize, kSize, base);
        canvas.Shade([&](glm::vec2 p, Colour c) {
            float u = p.x / kSize, v = p.y / kSize;
            // Smooth band edges over a few pixels, wrapping at the tile edge.
            float band = 0.5f + 0.5f * std::clamp(std::sin(u * 2 * float(M_PI)) * 6, -1.0f, 1.0f);
            float sheen = 1 + 0.035f * (band * 2 - 1);
            float patches = 0.05f * Noise(u * 4, v * 4, seed, 4, 4) +
                            0.03f * Noise(u * 16, v * 16, seed + 1, 16, 16);
            float blades = 0.06f * Noise(u * 128, v * 32, seed + 2, 128, 32) +
                           0.04f * Noise(u * 256, v * 256, seed + 3, 256, 256);
            Colour tinted = Mix(c, {0.45f, 0.6f, 0.2f, 1},
                                std::max(0.0f, Noise(u * 8, v * 8, seed + 4, 8, 8)) * 0.12f);
            return Shaded(tinted, sheen + patches + blades);
        });
        return canvas.ToImage();
    };
}

}  // namespace Textures
