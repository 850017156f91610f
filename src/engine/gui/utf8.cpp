/*
 * Decodes by the lead byte's length class, then checks the result's range. Bytes E2 82 AC gather
 * as 2, 130, 8364, which is U+20AC.
 */
#include "engine/gui/utf8.h"

namespace engine::gui {

uint32_t NextCodepoint(std::string_view text, size_t& at) {
    const auto lead = uint8_t(text[at++]);
    if (lead < 0x80) return lead;
    int extra;
    // The smallest value that needs this length; C0 80 decodes to 0, below 0x80, and is refused.
    uint32_t cp, least;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return kReplacementCharacter;
    }
    // A separate index leaves at just past the lead byte on failure.
    size_t i = at;
    for (int k = 0; k < extra; ++k, ++i) {
        if (i >= text.size() || (uint8_t(text[i]) & 0xC0) != 0x80) return kReplacementCharacter;
        cp = (cp << 6) | (uint8_t(text[i]) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are damage too.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return kReplacementCharacter;
    }
    at = i;
    return cp;
}

}  // namespace engine::gui
