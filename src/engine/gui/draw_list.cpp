/*
 * Collects one frame's quads and gives each distinct texture a small index, which callers get from
 * TextureIndex and pass on to Add; Begin empties both tables, so indices do not carry over to the
 * next frame.
 */
#include "engine/gui/draw_list.h"

namespace engine::gui {

DrawList::DrawList() : _textures(1) {}

void DrawList::Begin(glm::vec2 virtualSize, float pixelScale) {
    _quads.clear();
    // Keeps entry 0, the empty texture that stands for plain white.
    _textures.resize(1);
    _lastTexture = 0;
    _virtualSize = virtualSize;
    _pixelScale = pixelScale;
}

uint32_t DrawList::TextureIndex(const DrawTexture& texture) {
    if (!texture.texture && !texture.target) return 0;
    // Consecutive quads mostly share a texture; the table stays small, so a scan is enough.
    if (_textures[_lastTexture] == texture) return _lastTexture;
    for (uint32_t i = 1; i < _textures.size(); ++i) {
        if (_textures[i] == texture) return _lastTexture = i;
    }
    _textures.push_back(texture);
    return _lastTexture = uint32_t(_textures.size() - 1);
}

void DrawList::Add(const Affine& transform, const Rect& local, glm::vec2 uvMin, glm::vec2 uvMax,
                   glm::vec4 color, uint32_t texture, const Rect& clip) {
    DrawQuad& q = _quads.emplace_back();
    // Corners are transformed one by one, so a rotated rectangle keeps its shape instead of
    // growing to its bounds.
    q.corners = {Apply(transform, local.min), Apply(transform, {local.max.x, local.min.y}),
                 Apply(transform, local.max), Apply(transform, {local.min.x, local.max.y})};
    q.uvMin = uvMin;
    q.uvMax = uvMax;
    q.color = color;
    q.texture = texture;
    q.clip = clip;
}

}  // namespace engine::gui
