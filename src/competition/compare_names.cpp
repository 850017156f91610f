#include "competition/compare_names.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace std::string_view_literals;

// Base letters of U+0100..U+017F, one per code point; ligatures are expanded separately.
constexpr std::string_view kExtendedABase =
    "aaaaaa"
    "cccccccc"
    "dddd"
    "eeeeeeeeee"
    "gggggggg"
    "hhhh"
    "iiiiiiiiii"
    "ii"
    "jj"
    "kkk"
    "llllllllll"
    "nnnnnnnnn"
    "oooooo"
    "oo"
    "rrrrrr"
    "ssssssss"
    "tttttt"
    "uuuuuuuuuuuu"
    "ww"
    "yyy"
    "zzzzzz"
    "s"sv;
static_assert(kExtendedABase.size() == 0x80);

// Base letters of U+00C0..U+00FF; '\0' marks the two signs (multiply, divide) among them.
constexpr std::string_view kLatin1Base =
    "aaaaaaaceeeeiiii"
    "dnooooo\0ouuuuyts"
    "aaaaaaaceeeeiiii"
    "dnooooo\0ouuuuyty"sv;
static_assert(kLatin1Base.size() == 0x40);

// One character as it takes part in the comparison.
struct Weight {
    uint32_t primary;    // the letter, or the character itself when it is not a Latin letter
    uint32_t secondary;  // 0 unaccented, else the accented character (lower case)
    uint32_t tertiary;   // 0 lower case, 1 upper case
};

// ASCII non-letters first, then the Latin letters, then everything else.
constexpr uint32_t kLetterBase = 0x80;
constexpr uint32_t kOtherBase = 0x200;

uint32_t LetterWeight(char letter) {
    return kLetterBase + static_cast<uint32_t>(letter - 'a');
}

std::string_view Ligature(uint32_t lower) {
    switch (lower) {
        case 0xE6:
            return "ae";
        case 0xDF:
            return "ss";
        case 0xFE:
            return "th";
        case 0x133:
            return "ij";
        case 0x153:
            return "oe";
        default:
            return {};
    }
}

// The lower-case form, where a simple upper-case partner exists in the ranges we fold.
uint32_t ToLower(uint32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130) return 'i';  // capital I with dot
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        if (c == 0x178) return 0xFF;
        // Odd-aligned pairs: U+0139..U+0148 and U+0179..U+017E start with the capital on odd.
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool isUpper = oddPairs ? (c % 2 == 1) : (c % 2 == 0);
        return isUpper ? c + 1 : c;
    }
    return c;
}

void AppendWeights(uint32_t c, std::vector<Weight>& out) {
    const uint32_t lower = ToLower(c);
    const uint32_t tertiary = lower != c ? 1 : 0;
    if (lower >= 'a' && lower <= 'z') {
        out.push_back({LetterWeight(static_cast<char>(lower)), 0, tertiary});
        return;
    }
    if (const std::string_view letters = Ligature(lower); !letters.empty()) {
        for (char letter : letters) out.push_back({LetterWeight(letter), lower, tertiary});
        return;
    }
    char base = '\0';
    if (lower >= 0xC0 && lower <= 0xFF) base = kLatin1Base[lower - 0xC0];
    if (lower >= 0x100 && lower <= 0x17F) base = kExtendedABase[lower - 0x100];
    if (base != '\0') {
        out.push_back({LetterWeight(base), lower, tertiary});
    } else if (c < 0x80) {
        out.push_back({c, 0, 0});
    } else {
        out.push_back({kOtherBase + c, 0, 0});
    }
}

// Decodes one UTF-8 sequence at text[i] and advances i; a malformed byte stands for itself.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 1;
    uint32_t c = lead;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07;
    }
    if (length > 1 && i + length <= text.size()) {
        bool valid = true;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (valid) {
            i += length;
            return c;
        }
    }
    i += 1;
    return lead;
}

std::vector<Weight> Weights(std::string_view text) {
    std::vector<Weight> weights;
    weights.reserve(text.size());
    for (size_t i = 0; i < text.size();) AppendWeights(NextCodePoint(text, i), weights);
    return weights;
}

template <class Key>
int CompareLevel(const std::vector<Weight>& a, const std::vector<Weight>& b, Key key) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const uint32_t x = key(a[i]);
        const uint32_t y = key(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

}  // namespace

int CompareNames(std::string_view a, std::string_view b) {
    const std::vector<Weight> x = Weights(a);
    const std::vector<Weight> y = Weights(b);
    if (int c = CompareLevel(x, y, [](const Weight& w) { return w.primary; })) return c;
    if (int c = CompareLevel(x, y, [](const Weight& w) { return w.secondary; })) return c;
    return CompareLevel(x, y, [](const Weight& w) { return w.tertiary; });
}
