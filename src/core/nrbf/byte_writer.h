#pragma once
// Little-endian appends to a growing byte buffer.

#include <cstdint>
#include <string_view>
#include <vector>

namespace nrbf {

class ByteWriter {
  public:
    explicit ByteWriter(size_t reserve) { _bytes.reserve(reserve); }

    void U8(uint8_t v) { _bytes.push_back(v); }

    void I32(int32_t v) {
        uint32_t u = uint32_t(v);
        uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
        _bytes.insert(_bytes.end(), b, b + 4);
    }

    // 7-bit length prefix, then the UTF-8 bytes.
    void String(std::string_view s) {
        uint32_t n = uint32_t(s.size());
        while (n >= 0x80) {
            U8(uint8_t(n | 0x80));
            n >>= 7;
        }
        U8(uint8_t(n));
        _bytes.insert(_bytes.end(), s.begin(), s.end());
    }

    std::vector<uint8_t> Take() { return std::move(_bytes); }

  private:
    std::vector<uint8_t> _bytes;
};

}  // namespace nrbf
