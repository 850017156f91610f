// Decodes arbitrary bytes. Whatever decodes must encode, and what we encode must read back and
// encode to the very same bytes (our own output is canonical).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/nrbf/decoder.h"
#include "core/nrbf/encoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nrbf::ObjectRef root = nrbf::Decode({data, size}, nullptr);
    if (!root) return 0;
    std::vector<uint8_t> bytes = nrbf::Encode(*root, nrbf::kLibraryName);
    nrbf::ObjectRef again = nrbf::Decode(bytes, nullptr);
    if (!again || nrbf::Encode(*again, nrbf::kLibraryName) != bytes) __builtin_trap();
    return 0;
}
