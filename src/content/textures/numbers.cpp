// Shirt numbers: white digits with a dark outline on transparent, for the back-number decal.

#include <string>

#include "content/textures/generators.h"
#include "content/textures/names.h"
#include "content/textures/palette.h"
#include "content/textures/text.h"

namespace Textures {

std::optional<engine::Image> GenerateNumber(std::string_view number) {
    auto value = ParseIndex(number, 99);
    if (!value) return std::nullopt;
    constexpr int kSize = 128;
    Canvas canvas(kSize, kSize);
    // One digit keeps the height of two, so every number reads at the same size.
    float width = *value < 10 ? 62 : 116;
    DrawText(canvas, std::to_string(*value), {64 - width / 2, 10, 64 + width / 2, 118}, Menu::white,
             5, Menu::navy);
    return canvas.ToImage();
}

}  // namespace Textures
