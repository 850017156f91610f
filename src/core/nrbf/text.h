#pragma once
// A readable listing of a message's records, for people looking at save files.

#include <cstdint>
#include <span>
#include <string>

namespace nrbf {

// One line per record and per member value: byte offset, record kind, ids, class, member names
// and declared types, values; nested values are indented. Renders as far as the bytes parse; on
// damage `error` (when given) says where, and the text holds everything before it.
std::string RenderRecords(std::span<const uint8_t> bytes, std::string* error);

}  // namespace nrbf
