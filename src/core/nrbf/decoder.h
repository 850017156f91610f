#pragma once
// Reads one binary object-graph message back into a graph.

#include <cstdint>
#include <span>
#include <string>

#include "core/nrbf/graph.h"

namespace nrbf {

// The root object of the message, or null when the bytes are not a whole, well-formed message
// of the shapes we know (then `error`, when given, says why). Bytes after MessageEnd are
// ignored. Safe on hostile input: the result is always a tree or DAG of bounded depth, and the
// memory it takes is bounded by a multiple of the input size.
ObjectRef Decode(std::span<const uint8_t> bytes, std::string* error);

}  // namespace nrbf
