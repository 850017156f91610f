/*
 * Converts between a list of named byte blocks and one flat buffer. The two functions share one
 * field order and byte order, so a change to either needs the same change in the other.
 */
#include "career_input.h"

#include <algorithm>

// Empty input gives an empty list, not nullopt.
std::optional<std::vector<SaveFile>> ParseCareerInput(std::span<const uint8_t> input) {
    std::vector<SaveFile> files;
    size_t at = 0;
    while (at < input.size()) {
        const size_t nameLength = input[at++];
        // The index never passes the end, so the subtraction cannot wrap. This check covers the
        // name and the four size bytes.
        if (input.size() - at < nameLength + 4) return std::nullopt;
        SaveFile file;
        file.name.assign(input.begin() + at, input.begin() + at + nameLength);
        at += nameLength;
        size_t size = 0;
        for (int i = 0; i < 4; ++i) size |= size_t(input[at++]) << (8 * i);
        if (input.size() - at < size) return std::nullopt;
        file.bytes.assign(input.begin() + at, input.begin() + at + size);
        at += size;
        files.push_back(std::move(file));
    }
    return files;
}

std::vector<uint8_t> WriteCareerInput(const std::vector<SaveFile>& files) {
    std::vector<uint8_t> out;
    for (const SaveFile& file : files) {
        // The length must fit one byte, so a longer name is cut to 255 characters.
        const size_t nameLength = std::min<size_t>(file.name.size(), 255);
        out.push_back(uint8_t(nameLength));
        out.insert(out.end(), file.name.begin(), file.name.begin() + nameLength);
        const auto size = uint32_t(file.bytes.size());
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(size >> (8 * i)));
        out.insert(out.end(), file.bytes.begin(), file.bytes.end());
    }
    return out;
}
