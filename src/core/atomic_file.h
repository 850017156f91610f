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
// The whole file, or nothing when it cannot be read (the error says why).
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::string* error);
