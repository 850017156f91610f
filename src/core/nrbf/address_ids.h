#pragma once
// Ids by address, for the encoder's many lookups: open addressing in one array, so that meeting an
// object costs no allocation of its own.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace nrbf {

class AddressIds {
  public:
    // The id of `key`, after giving it `id` when it is new; the bool says whether it was. The
    // pointer stays valid until the next call.
    std::pair<int32_t*, bool> FindOrAdd(const void* key, int32_t id) {
        if (2 * (_count + 1) > _slots.size()) Grow();
        size_t mask = _slots.size() - 1;
        for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            Slot& slot = _slots[i];
            if (slot.key == key) return {&slot.id, false};
            if (!slot.key) {
                slot = Slot{key, id};
                ++_count;
                return {&slot.id, true};
            }
        }
    }

  private:
    struct Slot {
        const void* key = nullptr;
        int32_t id = 0;
    };

    static size_t Hash(const void* key) {
        return size_t((uint64_t(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull) >> 32);
    }

    void Grow() {
        std::vector<Slot> old = std::move(_slots);
        _slots.assign(old.empty() ? 256 : old.size() * 2, Slot{});
        size_t mask = _slots.size() - 1;
        for (const Slot& s : old) {
            if (!s.key) continue;
            size_t i = Hash(s.key) & mask;
            while (_slots[i].key) i = (i + 1) & mask;
            _slots[i] = s;
        }
    }

    std::vector<Slot> _slots;  // a power of two long, at most half full
    size_t _count = 0;
};

}  // namespace nrbf
