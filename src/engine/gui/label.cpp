/*
 * Draws text from a cached layout. DrawSelf lays the text out again when the key of its inputs
 * differs from the stored one, and SetText takes part by raising the revision.
 */
#include "engine/gui/label.h"

namespace engine::gui {

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    ++_revision;
}

glm::vec2 Label::textSize() const {
    return MeasureText(_text, style(), wrap ? layoutSize().x : 0);
}

void Label::DrawSelf(DrawList& list, glm::vec4 color) const {
    // The revision stands in for the text, which spares a string comparison per draw. Any further
    // input to LayOutText has to join the key, or the label would show a stale layout.
    const Key key{_revision, fontSize, bold, wrap, textAnchor, layoutSize(), list.pixelScale()};
    if (!(key == _laidOut)) {
        LayOutText(_text, style(), layoutSize(), textAnchor, wrap, list.pixelScale(), _layout);
        _laidOut = key;
    }
    if (_layout.glyphs.empty()) return;
    const uint32_t texture = list.TextureIndex({_layout.texture});
    for (const TextLayout::GlyphQuad& glyph : _layout.glyphs) {
        list.Add(worldTransform(), glyph.box, glyph.uv.min, glyph.uv.max, color, texture, clip());
    }
}

}  // namespace engine::gui
