#pragma once
// The logic random stream, and the random choices built on it: everything that can change a
// match's or a competition's result draws from here, so a seed repeats them. Decoration (the
// crowd, confetti, menu animation, textures, sound variation) draws from the cosmetic stream
// in math/cosmetic_random.h instead, so how much of it there is never shifts this one.
// Integers are drawn from the raw generator output by our own reduction, so a seed gives the
// same results with every standard library.

#include <cstdint>
#include <random>
#include <ranges>
#include <span>

namespace Geom {

class Random {
  public:
    explicit Random(uint32_t seed);
    // Seeded from the clock.
    Random();

    // Starts the sequence of a generator built with this seed.
    void Reseed(uint32_t seed);
    // Uniform integer in [min, max); min when max <= min.
    int Range(int min, int max);

  private:
    std::mt19937 _engine;
};

// The logic stream's generator; seeded from the clock until Seed.
Random& LogicStream();
// Reseeds the logic stream, for reproducible runs and tests.
void Seed(uint32_t seed);

// Integer in [min, max) from the logic stream; min when max <= min.
int Randomize(int min, int max);
bool RandomResult0();
bool RandomResult1();
// Index chosen with probability proportional to its weight; 0 when all weights are 0.
// Negative weights count as 0.
int SelectRandomRange(std::span<const int> values);

// A random element drawn with the given generator; a value-initialised one for an empty range.
template <std::ranges::random_access_range R>
std::ranges::range_value_t<R> SelectRandomObject(const R& objects, Random& random) {
    const auto count = static_cast<int>(std::ranges::size(objects));
    if (count == 0) return {};
    return std::ranges::begin(objects)[random.Range(0, count)];
}
// The same from the logic stream.
template <std::ranges::random_access_range R>
std::ranges::range_value_t<R> SelectRandomObject(const R& objects) {
    return SelectRandomObject(objects, LogicStream());
}

// In steps of 1/scale from [trunc(minValue*scale), trunc(maxValue*scale)); minValue when
// scale is 0.
float MakeRandomFloat(float minValue, float maxValue, float scale, Random& random);
// The same from a fresh clock-seeded generator.
float MakeRandomFloat(float minValue, float maxValue, float scale);

}  // namespace Geom
