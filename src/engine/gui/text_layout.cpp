/*
 * Splits text into lines with the font's metrics, then turns each line into textured quads.
 * Measuring and placing share BreakLines, so both find the same lines for the same style and wrap
 * width. Placement decodes each line's bytes again and adds kerning and advances the same way,
 * taking boxes and texture coordinates from the atlas. Positions stay in virtual pixels until a
 * glyph's origin is snapped to the screen.
 */
#include "engine/gui/text_layout.h"

#include <cmath>

#include "engine/gui/utf8.h"

namespace engine::gui {
namespace {

// With advances of 10, a space of 5, no kerning and a wrapWidth of 30, "aa bb" reaches 25 after
// the space. The first b would make 35, so the line {0, 2, 20} is stored and measuring resumes at
// byte 3.
void BreakLines(std::string_view text, const FontFace& face, float unitsToPixels, float wrapWidth,
                std::vector<TextLayout::Line>& lines) {
    lines.clear();
    constexpr size_t kNone = std::string_view::npos;
    size_t lineStart = 0, lastSpace = kNone;
    float pen = 0, widthAtSpace = 0;
    const FontFace::Glyph* previous = nullptr;
    for (size_t i = 0; i < text.size();) {
        const size_t charStart = i;
        const uint32_t cp = NextCodepoint(text, i);
        if (cp == '\n') {
            lines.push_back({lineStart, charStart, pen});
            lineStart = i, lastSpace = kNone, pen = 0, previous = nullptr;
            continue;
        }
        const FontFace::Glyph& glyph = face.Find(cp);
        float advance = glyph.advance;
        if (previous) advance += face.Kerning(*previous, glyph);
        advance *= unitsToPixels;
        // A space never starts a wrap, so it may hang past the limit; the next character then
        // breaks there.
        if (wrapWidth > 0 && cp != ' ' && pen + advance > wrapWidth && lastSpace != kNone) {
            // Break at the last space and measure the word again on the new line.
            lines.push_back({lineStart, lastSpace, widthAtSpace});
            i = lineStart = lastSpace + 1;
            lastSpace = kNone, pen = 0, previous = nullptr;
            continue;
        }
        if (cp == ' ') lastSpace = charStart, widthAtSpace = pen;
        pen += advance;
        previous = &glyph;
    }
    // Stored even when empty, so text ending in '\n' counts one more line.
    lines.push_back({lineStart, text.size(), pen});
}

float LineHeight(const FontFace& face, float unitsToPixels) {
    return face.lineHeight() * unitsToPixels;
}

}  // namespace

glm::vec2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) {
    const FontFace* face = Fonts::Face(style.weight);
    if (!face || text.empty()) return {0, 0};
    static std::vector<TextLayout::Line> lines;
    const float scale = face->UnitsToPixels(style.size);
    BreakLines(text, *face, scale, wrapWidth, lines);
    float width = 0;
    for (const TextLayout::Line& line : lines) width = std::max(width, line.width);
    return {width, float(lines.size()) * LineHeight(*face, scale)};
}

void LayOutText(std::string_view text, const TextStyle& style, glm::vec2 box, TextAnchor anchor,
                bool wrap, float pixelScale, TextLayout& out) {
    // Cleared before the early returns, so a failed layout leaves no old glyphs in out.
    out.glyphs.clear();
    out.lines.clear();
    out.texture = nullptr;
    out.size = {0, 0};
    const FontFace* face = Fonts::Face(style.weight);
    if (!face || text.empty() || pixelScale <= 0) return;
    const float wanted = style.size * pixelScale;
    const GlyphAtlas* atlas = Fonts::Atlas(style.weight, int(std::lround(wanted)));
    if (!atlas) return;
    out.texture = atlas->texture();
    // Glyphs stay one texel per pixel unless the atlas had to be smaller than asked.
    const float atlasPixel =
        std::abs(wanted - float(atlas->pixelSize())) < 1 ? 1 : wanted / float(atlas->pixelSize());

    const float scale = face->UnitsToPixels(style.size);
    BreakLines(text, *face, scale, wrap ? box.x : 0, out.lines);
    const float lineHeight = LineHeight(*face, scale);
    for (const TextLayout::Line& line : out.lines) out.size.x = std::max(out.size.x, line.width);
    out.size.y = float(out.lines.size()) * lineHeight;

    const int column = int(anchor) % 3, row = int(anchor) / 3;
    const float top = (box.y - out.size.y) * 0.5f * float(row);
    // Gives screen pixels; the quads divide by pixelScale to return. Only origins are rounded,
    // never pen, so rounding errors do not add up along a line.
    auto snap = [pixelScale](float v) { return std::round(v * pixelScale); };
    for (size_t n = 0; n < out.lines.size(); ++n) {
        const TextLayout::Line& line = out.lines[n];
        const float left = (box.x - line.width) * 0.5f * float(column);
        const float baseline = snap(top + float(n) * lineHeight + face->ascent() * scale);
        float pen = 0;
        const FontFace::Glyph* previous = nullptr;
        for (size_t i = line.begin; i < line.end;) {
            const uint32_t cp = NextCodepoint(text, i);
            const FontFace::Glyph& metrics = face->Find(cp);
            if (previous) pen += face->Kerning(*previous, metrics) * scale;
            previous = &metrics;
            const GlyphAtlas::Glyph& glyph = atlas->Find(cp);
            // A glyph with an empty box adds no quad but still advances the pen.
            if (!glyph.box.empty()) {
                const glm::vec2 origin(snap(left + pen), baseline);
                out.glyphs.push_back({{(origin + glyph.box.min * atlasPixel) / pixelScale,
                                       (origin + glyph.box.max * atlasPixel) / pixelScale},
                                      glyph.uv});
            }
            pen += metrics.advance * scale;
        }
    }
}

}  // namespace engine::gui
