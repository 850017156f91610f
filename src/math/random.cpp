/*
 * Supplies random integers and floats and weighted picks. The draws all come down to
 * Random::Range, which turns engine output into an evenly spread integer. Randomize and the picks
 * built on it share one stream, created on first use and seeded from the clock until Seed is
 * called, so repeatable results need Seed first and the same order of draws after it.
 */
#include "math/random.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

namespace Geom {

namespace {

uint32_t ClockSeed() {
    const auto ticks =
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

// Truncates toward zero; NaN gives 0 and out-of-range values saturate instead of being
// undefined.
int TruncToInt(float value) {
    if (std::isnan(value)) return 0;
    // INT_MAX rounds up to 2^31 as a float, so the test has to be >= to keep that value out of the
    // cast.
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

float ScaledRange(Random& random, float minValue, float maxValue, float scale) {
    if (scale == 0.0f) return minValue;
    // With 0.5, 1 and scale 100 this draws 50 to 99, giving 0.50 to 0.99 in steps of 0.01.
    const int drawn = random.Range(TruncToInt(minValue * scale), TruncToInt(maxValue * scale));
    return static_cast<float>(drawn) / scale;
}

}  // namespace

Random::Random(uint32_t seed) : _engine(seed) {}

Random::Random() : _engine(ClockSeed()) {}

void Random::Reseed(uint32_t seed) {
    _engine.seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Rejecting the lowest (2^32 mod span) outputs leaves a multiple of span values, so the
    // remainder is uniform.
    const uint32_t threshold = (0u - span) % span;
    // For a span of 6, 2^32 mod 6 is 4, so outputs 0 to 3 are drawn again.
    uint32_t x = static_cast<uint32_t>(_engine());
    while (x < threshold) x = static_cast<uint32_t>(_engine());
    return static_cast<int>(static_cast<int64_t>(min) + x % span);
}

Random& LogicStream() {
    static Random logic;
    return logic;
}

void Seed(uint32_t seed) {
    LogicStream().Reseed(seed);
}

int Randomize(int min, int max) {
    return LogicStream().Range(min, max);
}

bool RandomResult0() {
    return Randomize(0, 2) == 0;
}
bool RandomResult1() {
    return Randomize(0, 2) == 1;
}

int SelectRandomRange(std::span<const int> values) {
    int64_t total = 0;
    for (int value : values) total += std::max(value, 0);
    // Weights 2, 0, 3 give r from 0 to 4: 0 and 1 pick index 0, 2 to 4 pick index 2. If no weight
    // is positive, r is 0, nothing exceeds it and the result is 0.
    const int r = Randomize(0, static_cast<int>(std::min<int64_t>(total, INT_MAX)));
    int64_t running = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        running += std::max(values[i], 0);
        if (running > r) return static_cast<int>(i);
    }
    return 0;
}

float MakeRandomFloat(float minValue, float maxValue, float scale, Random& random) {
    return ScaledRange(random, minValue, maxValue, scale);
}

float MakeRandomFloat(float minValue, float maxValue, float scale) {
    // Seeded from the clock, so this overload is unaffected by Seed and leaves the logic stream
    // where it was.
    Random fresh;
    return MakeRandomFloat(minValue, maxValue, scale, fresh);
}

}  // namespace Geom
