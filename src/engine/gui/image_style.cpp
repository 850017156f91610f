/*
 * Covers a rectangle with a texture as one quad or as a grid of nine. DrawImageStyle asks Cuts for
 * four positions along each axis, in control space and in texture space, and adds a quad for each
 * cell between neighbouring cuts that has an area.
 */
#include "engine/gui/image_style.h"

#include <array>

namespace engine::gui {
namespace {

// Cut positions along one axis: in local pixels and in texture coordinates.
void Cuts(float length, float low, float high, float uvLow, float uvHigh, float uvPerPixel,
          std::array<float, 4>& at, std::array<float, 4>& uv) {
    // With length 100 and borders 30 and 10 the cuts are 0, 30, 90, 100. With length 20 the
    // borders need 40, fit is 0.5 and the cuts are 0, 15, 15, 20.
    const float borders = low + high;
    const float fit = borders > length && borders > 0 ? length / borders : 1.0f;
    at = {0, low * fit, length - high * fit, length};
    // The borders are not scaled by fit here, so a small control squeezes the border art and does
    // not crop it.
    uv = {uvLow, uvLow + low * uvPerPixel, uvHigh - high * uvPerPixel, uvHigh};
}

}  // namespace

void DrawImageStyle(DrawList& list, const ImageStyle& style, const DrawTexture& texture,
                    const Affine& transform, glm::vec2 size, glm::vec4 color, const Rect& clip) {
    const uint32_t index = list.TextureIndex(texture);
    const glm::vec4 b = style.border;
    if (b == glm::vec4(0) || !style.texture) {
        list.Add(transform, {{0, 0}, size}, style.uv.min, style.uv.max, color, index, clip);
        return;
    }
    const engine::Image& image = style.texture->image();
    const glm::vec2 uvPerPixel(image.width > 0 ? 1.0f / float(image.width) : 0.0f,
                               image.height > 0 ? 1.0f / float(image.height) : 0.0f);
    std::array<float, 4> x, y, u, v;
    Cuts(size.x, b.x, b.z, style.uv.min.x, style.uv.max.x, uvPerPixel.x, x, u);
    Cuts(size.y, b.y, b.w, style.uv.min.y, style.uv.max.y, uvPerPixel.y, y, v);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect local{{x[col], y[row]}, {x[col + 1], y[row + 1]}};
            // Zero borders, or borders that use up the whole length, leave cells without area.
            if (local.empty()) continue;
            list.Add(transform, local, {u[col], v[row]}, {u[col + 1], v[row + 1]}, color, index,
                     clip);
        }
    }
}

}  // namespace engine::gui
