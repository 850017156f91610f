#pragma once
// Writes a graph as one binary object-graph message, byte for byte as the platform's standard
// binary formatter writes the same class shapes, so that either side reads the other's files.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/nrbf/graph.h"

namespace nrbf {

// The library record's name in the game's own files.
inline constexpr std::string_view kLibraryName =
    "Setpiece, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// All classes are written as members of the one library `libraryName`. An object reached twice
// is written once and referenced after; value types (isValueType) are written inline each time.
// A member whose value does not fit its declared type is written as null (or 0) and logged.
std::vector<uint8_t> Encode(const ClassObject& root, std::string_view libraryName);

}  // namespace nrbf
