#pragma once
// One input of the career fuzzer: the save files of a data directory, each as its name and its
// bytes, one after the other (a byte of name length, the name, four little-endian bytes of
// size, the bytes).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SaveFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Null when the bytes are not a whole list of files.
std::optional<std::vector<SaveFile>> ParseCareerInput(std::span<const uint8_t> input);
std::vector<uint8_t> WriteCareerInput(const std::vector<SaveFile>& files);
