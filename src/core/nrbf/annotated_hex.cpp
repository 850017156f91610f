/*
 * Scans the listing once, carrying only the first digit of an unfinished pair and the line count
 * from step to step. While a digit waits, the next character must be its partner, so not even a
 * space may split a pair.
 */
#include "core/nrbf/annotated_hex.h"

namespace nrbf {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::vector<uint8_t>> ParseAnnotatedHex(std::string_view text, std::string* error) {
    std::vector<uint8_t> bytes;
    int line = 1;
    int pendingDigit = -1;  // the first digit of a pair
    auto fail = [&](const std::string& why) -> std::optional<std::vector<uint8_t>> {
        if (error) *error = "line " + std::to_string(line) + ": " + why;
        return std::nullopt;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (pendingDigit >= 0) {
            int low = HexDigit(c);
            if (low < 0) return fail("odd number of hex digits");
            // For "4F", 4 << 4 | 15 gives 0x4F.
            bytes.push_back(uint8_t(pendingDigit << 4 | low));
            pendingDigit = -1;
        } else if (HexDigit(c) >= 0) {
            pendingDigit = HexDigit(c);
        } else if (c == '#') {
            while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
        } else if (c == '"') {
            // Stopping at a newline too keeps a string on one line, so the line count stays right.
            size_t end = text.find_first_of("\"\n", i + 1);
            if (end == std::string_view::npos || text[end] != '"') {
                return fail("unterminated string");
            }
            bytes.insert(bytes.end(), text.begin() + i + 1, text.begin() + end);
            // Leaves i on the closing quote, which the loop's own increment then passes.
            i = end;
        } else if (c == '\n') {
            ++line;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            return fail(std::string("unexpected character '") + c + "'");
        }
    }
    // A lone digit at the very end has no next character to expose it.
    if (pendingDigit >= 0) return fail("odd number of hex digits");
    return bytes;
}

}  // namespace nrbf
