#pragma once
// One TrueType face: glyph metrics at any size, for measuring and laying out text. Sizes are
// em sizes in pixels.

#include <stb_truetype.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine::gui {

class FontFace {
  public:
    // Null when the bytes are not a font stb_truetype can read.
    static std::unique_ptr<FontFace> FromBytes(std::string bytes);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    struct Glyph {
        int index = 0;      // 0: the face has no such glyph
        float advance = 0;  // font units
    };
    // Unknown code points fall back to '?'.
    const Glyph& Find(uint32_t codepoint) const;
    float Kerning(const Glyph& left, const Glyph& right) const;  // font units

    float UnitsToPixels(float size) const;
    // Font units, ascent up positive, descent negative.
    float ascent() const { return _ascent; }
    float descent() const { return _descent; }
    float lineHeight() const { return _ascent - _descent + _lineGap; }

    const stbtt_fontinfo& info() const { return _info; }
    const unsigned char* bytes() const {
        return reinterpret_cast<const unsigned char*>(_bytes.data());
    }

  private:
    FontFace() = default;

    std::string _bytes;
    stbtt_fontinfo _info{};
    float _ascent = 0, _descent = 0, _lineGap = 0;
    mutable std::unordered_map<uint32_t, Glyph> _glyphs;
};

}  // namespace engine::gui
