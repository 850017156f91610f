#pragma once
// Measuring text and placing its glyphs. Sizes are em sizes in virtual pixels; measuring does
// not depend on the screen, placing snaps glyphs to the screen's pixels for sharpness.

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gui/fonts.h"
#include "engine/gui/geometry.h"

namespace engine::gui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    float size = 18;
    FontWeight weight = FontWeight::Regular;
};

// Lines break at '\n' and, when wrapWidth is above 0, at the last space that keeps a line
// within it (a longer word stands alone).
glm::vec2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = 0);

struct TextLayout {
    struct GlyphQuad {
        Rect box;  // local virtual pixels
        Rect uv;
    };
    struct Line {
        size_t begin = 0, end = 0;  // bytes of the text
        float width = 0;
    };
    std::vector<GlyphQuad> glyphs;
    TextureRef texture;
    glm::vec2 size{0};        // the block of lines
    std::vector<Line> lines;  // kept to reuse its storage
};

// The glyphs of text placed in the box by the anchor, for a screen at pixelScale pixels per
// virtual pixel. Reuses out's storage.
void LayOutText(std::string_view text, const TextStyle& style, glm::vec2 box, TextAnchor anchor,
                bool wrap, float pixelScale, TextLayout& out);

}  // namespace engine::gui
