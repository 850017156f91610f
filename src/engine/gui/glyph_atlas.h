#pragma once
// A face baked at one pixel size into a texture: Latin-1 and Latin Extended-A (which hold
// Turkish and the other European accents) plus common typographic punctuation. Glyphs are
// drawn one texel per screen pixel, so text baked at its on-screen size is sharp.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/gui/font_face.h"
#include "engine/gui/geometry.h"
#include "engine/resources.h"

namespace engine::gui {

class GlyphAtlas {
  public:
    struct Glyph {
        Rect box;  // pixels from the pen on the baseline, y down
        Rect uv;
    };

    // Null when the face cannot be packed at this size. The name labels the texture.
    static std::unique_ptr<GlyphAtlas> Bake(const FontFace& face, int pixelSize,
                                            const std::string& name);

    int pixelSize() const { return _pixelSize; }
    const TextureRef& texture() const { return _texture; }
    // Characters outside the baked set come as '?'.
    const Glyph& Find(uint32_t codepoint) const;

  private:
    GlyphAtlas() = default;

    int _pixelSize = 0;
    TextureRef _texture;
    std::unordered_map<uint32_t, Glyph> _glyphs;
    Glyph _fallback;
};

}  // namespace engine::gui
