// The soft round contact shadow under the ball, 64x64: black, opaque in the middle and fading
// smoothly to nothing at the rim, so a tinted sprite of it reads as a shadow on any grass.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/textures/generators.h"

namespace Textures {

engine::TexturePainter ShadowPainter(std::string_view name) {
    if (!name.empty()) return {};
    return [] {
        constexpr int kSize = 64;
        engine::Image image{kSize, kSize, std::vector<uint8_t>(size_t(kSize * kSize * 4), 0)};
        const float centre = kSize / 2.0f;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float r =
                    std::hypot(float(x) + 0.5f - centre, float(y) + 0.5f - centre) / centre;
                const float t = std::clamp(1 - r, 0.0f, 1.0f);
                // Smoothstep: no visible rim, a gentle core.
                const float alpha = t * t * (3 - 2 * t);
                image.rgba[size_t((y * kSize + x) * 4 + 3)] = uint8_t(std::lround(alpha * 255));
            }
        }
        return image;
    };
}

}  // namespace Textures
