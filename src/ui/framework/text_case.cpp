/*
 * Handles UTF-8 byte by byte without a locale: the two-byte letters it knows are rewritten as
 * pairs, and other bytes are copied as they come.
 */
#include "ui/framework/text_case.h"

std::string UpperText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c >= 'a' && c <= 'z') {
            out += char(c - 32);
        } else if (c == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
            // à..þ to À..Þ, except the division sign.
            out += char(c);
            // The capitals sit 0x20 lower: é (C3 A9) becomes É (C3 89).
            out += char(next - 0x20);
            ++i;
        } else if (c == 0xC4 && next == 0xB1) {
            // Has to be tested before the pair rule below, which would turn B1 into B0, the dotted
            // capital.
            out += 'I';
            ++i;
        } else if (((c == 0xC4 && next <= 0xB7) || (c == 0xC5 && next >= 0x8A && next <= 0xB7)) &&
                   next >= 0x80 && (next & 1)) {
            // Where Latin Extended-A pairs go upper, lower in turn (ğ, ş, ...).
            out += char(c);
            // The odd byte is the small letter: ğ (C4 9F) becomes Ğ (C4 9E).
            out += char(next - 1);
            ++i;
        } else {
            out += char(c);
        }
    }
    return out;
}

std::string TrimText(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

int CharCount(std::string_view text) {
    int count = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so the four bytes of "ğş" count
    // as 2.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}
