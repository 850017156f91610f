#pragma once
// Byte listings written by hand, as the test fixtures are: pairs of hex digits, "quoted text"
// standing for its UTF-8 bytes (no length prefix, no escapes), and # comments to the end of
// the line. Whitespace may stand between pairs and is otherwise ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf {

// The bytes, or nothing when the listing is malformed (then `error`, when given, names the line).
std::optional<std::vector<uint8_t>> ParseAnnotatedHex(std::string_view text, std::string* error);

}  // namespace nrbf
