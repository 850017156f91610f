#pragma once
// How a texture covers a control: which part of it (uv) and the nine-slice borders that keep
// their size while the middle stretches.

#include <glm/glm.hpp>

#include "engine/gui/draw_list.h"
#include "engine/resources.h"

namespace engine::gui {

struct ImageStyle {
    TextureRef texture;
    // Texture coordinates, 0 to 1, v down from the image's top row.
    Rect uv{{0, 0}, {1, 1}};
    // Left, top, right, bottom in texture pixels, drawn as as many virtual pixels; zero is one
    // stretched quad.
    glm::vec4 border{0};
};

// The style over the rectangle (0, 0)-size in the transform's space. Borders wider than the
// control shrink in proportion. A style without texture draws flat colour through texture.
void DrawImageStyle(DrawList& list, const ImageStyle& style, const DrawTexture& texture,
                    const Affine& transform, glm::vec2 size, glm::vec4 color, const Rect& clip);

}  // namespace engine::gui
