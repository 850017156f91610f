/*
 * Rasterises a fixed set of characters into one texture and answers glyph lookups from it. Bake
 * packs the coverage with stb_truetype, trying taller bitmaps until the set fits, then stores a
 * white image with coverage as alpha and records each character's box and texture coordinates.
 * Find only reads that table, so an unbaked character gets the fallback and adds no entry.
 */
#include "engine/gui/glyph_atlas.h"

#include <vector>

namespace engine::gui {
namespace {

std::vector<int> BakedCodepoints() {
    std::vector<int> codepoints;
    for (int c = 0x20; c <= 0x7E; ++c) codepoints.push_back(c);
    for (int c = 0xA0; c <= 0x17F; ++c) codepoints.push_back(c);
    for (int c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC}) {
        codepoints.push_back(c);
    }
    return codepoints;
}

}  // namespace

std::unique_ptr<GlyphAtlas> GlyphAtlas::Bake(const FontFace& face, int pixelSize,
                                             const std::string& name) {
    static const std::vector<int> codepoints = BakedCodepoints();
    // Slot i belongs to codepoints[i]; the loop that fills _glyphs pairs the two by index.
    std::vector<stbtt_packedchar> packed(codepoints.size());
    stbtt_pack_range range{};
    range.font_size = STBTT_POINT_SIZE(float(pixelSize));
    range.array_of_unicode_codepoints = const_cast<int*>(codepoints.data());
    range.num_chars = int(codepoints.size());
    range.chardata_for_range = packed.data();

    // Roughly the area the set needs, then taller until everything fits.
    const int width = pixelSize <= 24 ? 512 : pixelSize <= 64 ? 1024 : 2048;
    std::vector<uint8_t> alpha;
    int height = width / 4;
    for (bool fitted = false; !fitted; height *= 2) {
        if (height > 4096) return nullptr;
        alpha.assign(size_t(width) * size_t(height), 0);
        stbtt_pack_context context;
        if (!stbtt_PackBegin(&context, alpha.data(), width, height, 0, 1, nullptr)) return nullptr;
        fitted = stbtt_PackFontRanges(&context, face.bytes(), 0, &range, 1) != 0;
        stbtt_PackEnd(&context);
        // Leaves before the loop doubles height, which must stay that of the packed bitmap: at
        // width 512 the tries are 128, 256, 512 and so on.
        if (fitted) break;
    }

    std::unique_ptr<GlyphAtlas> atlas(new GlyphAtlas());
    atlas->_pixelSize = pixelSize;
    Image image{width, height, std::vector<uint8_t>(alpha.size() * 4, 255)};
    // RGB stays white, so multiplying by a vertex colour tints the glyph.
    for (size_t i = 0; i < alpha.size(); ++i) image.rgba[i * 4 + 3] = alpha[i];
    atlas->_texture = std::make_shared<Texture>(name, std::move(image));
    const glm::vec2 texel(1.0f / float(width), 1.0f / float(height));
    for (size_t i = 0; i < codepoints.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        atlas->_glyphs[uint32_t(codepoints[i])] = {
            {{p.xoff, p.yoff}, {p.xoff2, p.yoff2}},
            {glm::vec2(p.x0, p.y0) * texel, glm::vec2(p.x1, p.y1) * texel}};
    }
    // '?' is 0x3F, inside the first baked range, so this finds an entry and does not insert an
    // empty one.
    atlas->_fallback = atlas->_glyphs['?'];
    return atlas;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(uint32_t codepoint) const {
    auto it = _glyphs.find(codepoint);
    return it != _glyphs.end() ? it->second : _fallback;
}

}  // namespace engine::gui
