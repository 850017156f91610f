/*
 * Walks a position forward through bytes it does not own, so they must outlive the reader and the
 * views that Bytes() hands out. A fixed-size or counted read that does not fit leaves the position
 * and its output alone, while a failed LengthPrefix() may already have consumed bytes.
 */
#pragma once
// Bounds-checked little-endian reads over a byte span. Every read says whether it fit.

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace nrbf {

class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> bytes)
        : _data(bytes.data()), _size(bytes.size()) {}

    size_t offset() const { return _pos; }
    size_t remaining() const { return _size - _pos; }

    bool U8(uint8_t& out) {
        if (_pos >= _size) return false;
        out = _data[_pos++];
        return true;
    }

    bool I32(int32_t& out) {
        if (remaining() < 4) return false;
        const uint8_t* p = _data + _pos;
        uint32_t v =
            uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        std::memcpy(&out, &v, 4);
        _pos += 4;
        return true;
    }

    // The 7-bit variable length that prefixes strings: at most five bytes, at most INT32_MAX.
    bool LengthPrefix(uint32_t& out) {
        uint32_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            uint8_t b = 0;
            if (!U8(b)) return false;
            // Low groups come first: AC 02 gives 0x2C + (2 << 7) = 300.
            value |= uint32_t(b & 0x7f) << shift;
            if (!(b & 0x80)) {
                // The fifth byte supplies bits 28 to 30, so anything above 7 would pass INT32_MAX.
                if (shift == 28 && b > 0x07) return false;
                out = value;
                return true;
            }
        }
        return false;
    }

    bool Bytes(size_t count, std::string_view& out) {
        // Comparing with what remains, not adding to _pos, keeps a huge count from wrapping.
        if (remaining() < count) return false;
        out = std::string_view(reinterpret_cast<const char*>(_data + _pos), count);
        _pos += count;
        return true;
    }

  private:
    const uint8_t* _data;
    size_t _size;
    size_t _pos = 0;
};

}  // namespace nrbf
