/*
 * Turns town names into unique three-letter codes. A name is first reduced to plain capital
 * letters, then codes are tried in a fixed order until one is new to the set shared by all calls.
 * Codes that must not be handed out have to be reserved before the towns are processed, and the
 * order of the towns decides who gets the first choice.
 */
#include "short_names.h"

#include <stdexcept>

namespace {

// ASCII letters of U+00C0..U+017F, '.' where there is none.
const char kLatin1[] = "AAAAAAACEEEEIIIIDNOOOOO.OUUUUYTsaaaaaaaceeeeiiiidnooooo.ouuuuyty";
const char kLatinExtA[] =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSs"
    "SsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

// Upper-case ASCII letters of a UTF-8 text, accents dropped.
std::string letters(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        unsigned cp = static_cast<unsigned char>(text[i]);
        size_t len = 1;
        if (cp >= 0xc0 && cp < 0xe0 && i + 1 < text.size()) {
            // Ü is C3 9C: (3 << 6) | 0x1c = 0xdc, entry 28 of kLatin1, a U.
            cp = ((cp & 0x1f) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3f);
            len = 2;
        } else if (cp >= 0x80) {
            len = cp >= 0xf0 ? 4 : 3;
            cp = 0;
        }
        i += len;
        char c = 0;
        if (cp < 0x80)
            c = static_cast<char>(cp);
        else if (cp >= 0xc0 && cp < 0x100)
            c = kLatin1[cp - 0xc0];
        else if (cp >= 0x100 && cp < 0x180)
            c = kLatinExtA[cp - 0x100];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') out += c;
    }
    return out;
}

}  // namespace

std::string ShortNames::fromTown(const std::string& town) {
    const std::string l = letters(town);
    // BURSA gives BUR, BUS, BUA, BRS, BRA, BSA. Fewer than three letters give no candidate and end
    // in the exception.
    for (size_t second = 1; second < l.size(); ++second) {
        for (size_t third = second + 1; third < l.size(); ++third) {
            std::string code = {l[0], l[second], l[third]};
            if (used_.insert(code).second) return code;
        }
    }
    throw std::runtime_error("no free abbreviation for " + town);
}
