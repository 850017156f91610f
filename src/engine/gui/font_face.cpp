/*
 * Wraps stb_truetype around font bytes it owns, and looks glyphs up through a cache that fills as
 * code points are asked for.
 */
#include "engine/gui/font_face.h"

#include <memory>

namespace engine::gui {

std::unique_ptr<FontFace> FontFace::FromBytes(std::string bytes) {
    std::unique_ptr<FontFace> face(new FontFace());
    // Stored before the font is initialised, because stb_truetype keeps a pointer into this data;
    // the bytes must stay unchanged as long as the face lives.
    face->_bytes = std::move(bytes);
    const unsigned char* data = face->bytes();
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (face->_bytes.size() < 12 || offset < 0 || !stbtt_InitFont(&face->_info, data, offset)) {
        return nullptr;
    }
    int ascent, descent, lineGap;
    stbtt_GetFontVMetrics(&face->_info, &ascent, &descent, &lineGap);
    face->_ascent = float(ascent), face->_descent = float(descent);
    face->_lineGap = float(lineGap);
    return face;
}

const FontFace::Glyph& FontFace::Find(uint32_t codepoint) const {
    if (auto it = _glyphs.find(codepoint); it != _glyphs.end()) return it->second;
    Glyph glyph;
    glyph.index = stbtt_FindGlyphIndex(&_info, int(codepoint));
    // The fallback is cached under the missing code point too. A face without '?' ends the
    // recursion there, with glyph index 0.
    if (glyph.index == 0 && codepoint != '?') return _glyphs[codepoint] = Find('?');
    int advance, bearing;
    stbtt_GetGlyphHMetrics(&_info, glyph.index, &advance, &bearing);
    glyph.advance = float(advance);
    return _glyphs[codepoint] = glyph;
}

float FontFace::Kerning(const Glyph& left, const Glyph& right) const {
    return float(stbtt_GetGlyphKernAdvance(&_info, left.index, right.index));
}

float FontFace::UnitsToPixels(float size) const {
    return stbtt_ScaleForMappingEmToPixels(&_info, size);
}

}  // namespace engine::gui
