/*
 * Turns UTF-8 strings into coverage masks with stb_truetype and draws them on a canvas. RenderText
 * decodes the text, measures the line, adds glyph after glyph into one mask and crops that to its
 * ink, keeping track of the baseline. DrawText calls it twice, first at a reference size to
 * measure and then at the size that fits the box. Both rely on one font, loaded on first use and
 * kept for the whole process; when it cannot be loaded, masks come back empty and nothing is
 * drawn.
 */
#include "content/textures/text.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace Textures {
namespace {

// info keeps a raw pointer into bytes, so the bytes must stay unchanged for as long as info is
// used.
struct Font {
    std::string bytes;
    stbtt_fontinfo info{};
    bool ok = false;
};

std::optional<std::string> ReadFontBytes() {
    // A font shipped with the game wins over the system's copy.
    if (auto bytes = engine::resources::LoadText("fonts/DejaVuSans-Bold.ttf")) return bytes;
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const Font& TheFont() {
    static const Font font = [] {
        Font f;
        if (auto bytes = ReadFontBytes()) {
            f.bytes = std::move(*bytes);
            auto* data = reinterpret_cast<const unsigned char*>(f.bytes.data());
            int offset = stbtt_GetFontOffsetForIndex(data, 0);
            // A negative offset means the data is not a font the library recognises; ok then stays
            // false.
            f.ok = offset >= 0 && stbtt_InitFont(&f.info, data, offset) != 0;
        }
        return f;
    }();
    return font;
}

// Malformed sequences read as '?', so any bytes draw something sensible.
std::vector<int> DecodeUtf8(std::string_view text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size();) {
        auto byte = uint8_t(text[i]);
        // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte matches no case and gets 0.
        int length = byte < 0x80         ? 1
                     : (byte >> 5) == 6  ? 2
                     : (byte >> 4) == 14 ? 3
                     : (byte >> 3) == 30 ? 4
                                         : 0;
        if (length == 0 || i + size_t(length) > text.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte. For C3 A9 that is 3, and the loop makes it 3 <<
        // 6 | 0x29 = 0xE9.
        int cp = length == 1 ? byte : byte & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto next = uint8_t(text[i + size_t(k)]);
            valid = valid && (next >> 6) == 2;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(valid ? cp : '?');
        // After a bad sequence only the lead byte is skipped, so a good character behind it
        // survives: C3 41 reads as '?' and then 'A'.
        i += valid ? size_t(length) : 1;
    }
    return out;
}

Mask Crop(const Mask& mask, float baseline) {
    // The bounds start inside out; x1 is still -1 after the scan exactly when no pixel has ink.
    int x0 = mask.width, y0 = mask.height, x1 = -1, y1 = -1;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (mask.At(x, y) <= 0) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    // The baseline is a row counted from the top of the mask, so cutting y0 rows off the top
    // lowers it by y0.
    Mask out{x1 - x0 + 1, y1 - y0 + 1, {}, baseline - float(y0)};
    out.alpha.reserve(size_t(out.width) * size_t(out.height));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) out.alpha.push_back(mask.At(x, y));
    }
    return out;
}

}  // namespace

Mask RenderText(std::string_view utf8, float pixelHeight) {
    const Font& font = TheFont();
    // The limit counts bytes, not characters; a character cut at the end reads as '?'.
    std::vector<int> codepoints = DecodeUtf8(utf8.substr(0, 256));
    // Written as a negation so that a NaN height is refused too.
    if (!font.ok || codepoints.empty() || !(pixelHeight >= 1)) return {};
    pixelHeight = std::min(pixelHeight, 1024.0f);
    float scale = stbtt_ScaleForPixelHeight(&font.info, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font.info, &ascent, &descent, &gap);

    float width = 0;
    for (size_t i = 0; i < codepoints.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font.info, codepoints[i], &advance, &bearing);
        width += float(advance) * scale;
        if (i + 1 < codepoints.size()) {
            width +=
                float(stbtt_GetCodepointKernAdvance(&font.info, codepoints[i], codepoints[i + 1])) *
                scale;
        }
    }
    // Leaves room for ink that reaches a little past the advance widths; what goes beyond the
    // padding is clipped below.
    int pad = 2;
    Mask line{int(std::ceil(width)) + 2 * pad,
              int(std::ceil(float(ascent - descent) * scale)) + 2 * pad,
              {}};
    line.alpha.assign(size_t(line.width) * size_t(line.height), 0.0f);
    float baseline = float(ascent) * scale + float(pad);

    float pen = float(pad);
    std::vector<unsigned char> glyph;
    for (size_t i = 0; i < codepoints.size(); ++i) {
        int cp = codepoints[i];
        // The glyph is rasterised at the pen's fraction of a pixel, so spacing is not rounded: at
        // pen 10.3 the shift is 0.3 and the bitmap is placed from column 10.
        float shift = pen - std::floor(pen);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBoxSubpixel(&font.info, cp, scale, scale, shift, 0, &x0, &y0, &x1,
                                            &y1);
        int w = x1 - x0, h = y1 - y0;
        if (w > 0 && h > 0) {
            glyph.assign(size_t(w) * size_t(h), 0);
            stbtt_MakeCodepointBitmapSubpixel(&font.info, glyph.data(), w, h, w, scale, scale,
                                              shift, 0, cp);
            int ox = int(std::floor(pen)) + x0, oy = int(std::lround(baseline)) + y0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    int px = ox + x, py = oy + y;
                    if (px < 0 || py < 0 || px >= line.width || py >= line.height) continue;
                    float& a = line.alpha[size_t(py) * size_t(line.width) + size_t(px)];
                    // Boxes of neighbouring glyphs may overlap, so coverage is added up and capped
                    // at full.
                    a = std::min(1.0f,
                                 a + float(glyph[size_t(y) * size_t(w) + size_t(x)]) / 255.0f);
                }
            }
        }
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font.info, cp, &advance, &bearing);
        pen += float(advance) * scale;
        if (i + 1 < codepoints.size()) {
            pen += float(stbtt_GetCodepointKernAdvance(&font.info, cp, codepoints[i + 1])) * scale;
        }
    }
    // Rounded just as the glyph rows were placed, so the reported baseline matches the pixels.
    return Crop(line, std::round(baseline));
}

void DrawText(Canvas& canvas, std::string_view utf8, Box box, Colour colour, float outlineWidth,
              Colour outlineColour) {
    if (!(box.Width() > 2 * outlineWidth + 1) || !(box.Height() > 2 * outlineWidth + 1)) return;
    float targetWidth = box.Width() - 2 * outlineWidth,
          targetHeight = box.Height() - 2 * outlineWidth;
    // Sized so capitals fill the box height (descenders may dip below), measured at a
    // reference size first; then set on the baseline so mixed letters line up.
    static const float capHeight = float(RenderText("H", 100).height);
    Mask probe = RenderText(utf8, 100);
    if (probe.width == 0 || capHeight <= 0) return;
    // Ink is taken to grow in step with the font size, and the tighter direction decides: a probe
    // 300 wide with capitals 75 high, for a target of 150 by 30, gives 100 * min(0.5, 0.4) = 40.
    float size = 100 * std::min(targetWidth / float(probe.width), targetHeight / capHeight);
    Mask ink = RenderText(utf8, size);
    if (ink.width == 0) return;
    // The baseline goes half a capital's height below the middle of the box, 75 * 40 / 200 = 15
    // pixels in that example; taking off ink.baseline turns it into the top of the mask.
    glm::vec2 origin{(box.x0 + box.x1) / 2 - float(ink.width) / 2,
                     (box.y0 + box.y1) / 2 + capHeight * size / 200 - ink.baseline};
    if (outlineWidth > 0) {
        Mask outline = Dilate(ink, outlineWidth);
        // Half the difference in size keeps the outline centred on the ink, which is drawn
        // afterwards to lie on top.
        canvas.DrawMask(outline, origin - glm::vec2(outline.width - ink.width) / 2.0f,
                        outlineColour);
    }
    canvas.DrawMask(ink, origin, colour);
}

}  // namespace Textures
