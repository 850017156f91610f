#pragma once
// Little-endian appends to a growing byte buffer.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace nrbf {

class ByteWriter {
  public:
    explicit ByteWriter(size_t reserve) : _bytes(reserve) {}

    void U8(uint8_t v) { *Room(1) = v; }

    void I32(int32_t v) {
        uint32_t u = uint32_t(v);
        uint8_t* p = Room(4);
        p[0] = uint8_t(u);
        p[1] = uint8_t(u >> 8);
        p[2] = uint8_t(u >> 16);
        p[3] = uint8_t(u >> 24);
    }

    // 7-bit length prefix, then the UTF-8 bytes.
    void String(std::string_view s) {
        uint32_t n = uint32_t(s.size());
        while (n >= 0x80) {
            U8(uint8_t(n | 0x80));
            n >>= 7;
        }
        U8(uint8_t(n));
        if (!s.empty()) std::memcpy(Room(s.size()), s.data(), s.size());
    }

    std::vector<uint8_t> Take() {
        _bytes.resize(_size);
        return std::move(_bytes);
    }

  private:
    // Writes go through a pointer rather than push_back, byte by byte.
    uint8_t* Room(size_t n) {
        if (_bytes.size() - _size < n) Grow(n);
        uint8_t* p = _bytes.data() + _size;
        _size += n;
        return p;
    }

    // Apart, so that the writes inline.
    [[gnu::noinline]] void Grow(size_t n) { _bytes.resize(std::max(_bytes.size() * 2, _size + n)); }

    std::vector<uint8_t> _bytes;  // sized to its capacity; the first _size bytes are written
    size_t _size = 0;
};

}  // namespace nrbf
