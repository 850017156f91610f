#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

// splitmix64 with our own range mapping: the <random> distributions differ between
// standard libraries, and the data must come out byte for byte the same everywhere.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, n); n must be positive.
    int below(int n) {
        if (n <= 0) throw std::invalid_argument("Rng::below needs a positive bound");
        return static_cast<int>(((next() >> 32) * static_cast<uint64_t>(n)) >> 32);
    }

    // Uniform in [lo, hi], both inclusive.
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }

    bool chance(int percent) { return below(100) < percent; }

    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items.at(static_cast<size_t>(below(static_cast<int>(items.size()))));
    }

    // Index drawn with probability proportional to its weight.
    int weighted(const std::vector<int>& weights) {
        int total = 0;
        for (int w : weights) total += w;
        int r = below(total);
        for (size_t i = 0; i < weights.size(); ++i) {
            if (r < weights[i]) return static_cast<int>(i);
            r -= weights[i];
        }
        return static_cast<int>(weights.size()) - 1;
    }

    template <class T>
    void shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[static_cast<size_t>(below(static_cast<int>(i)))]);
        }
    }

  private:
    uint64_t state_;
};
