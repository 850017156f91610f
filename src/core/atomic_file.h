#pragma once
// Whole-file writes that never leave a half-written file: the bytes go to a temporary file in
// the same directory, reach the disk, and then replace the old file in one rename.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/status.h"

Status WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes);
// The largest file ReadWholeFile takes: the longest career saves take some 25 KB, and a file
// far beyond that is not one of ours.
constexpr size_t kMaxReadBytes = size_t{4} << 20;

// The whole file, or nothing when it cannot be read or is larger than kMaxReadBytes (the
// error says why). A file that is too large is refused before any of it is read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::string* error);
