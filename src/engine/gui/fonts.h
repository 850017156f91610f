#pragma once
// The game's two faces, DejaVu Sans and DejaVu Sans Bold, read once from "fonts/..." under the
// resource roots or else from the system's font folder, and their atlases by pixel size.

#include "engine/gui/font_face.h"
#include "engine/gui/glyph_atlas.h"

namespace engine::gui {

enum class FontWeight { Regular, Bold };

class Fonts {
  public:
    // Null when the face cannot be read (logged once); text then measures and draws as nothing.
    static const FontFace* Face(FontWeight weight);
    // Sizes are clamped to what an atlas can hold; null without a face.
    static const GlyphAtlas* Atlas(FontWeight weight, int pixelSize);

    static constexpr int kMaxPixelSize = 128;
};

}  // namespace engine::gui
