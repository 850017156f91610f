#include "math/cosmetic_random.h"

namespace Cosmetic {

Geom::Random& Stream() {
    static Geom::Random cosmetic;
    return cosmetic;
}

void Seed(uint32_t seed) {
    Stream().Reseed(seed);
}

uint32_t SeedFor(uint64_t runSeed) {
    // splitmix64's mixing step: nearby run seeds give unrelated cosmetic seeds.
    uint64_t z = runSeed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>(z ^ (z >> 31));
}

int Randomize(int min, int max) {
    return Stream().Range(min, max);
}

}  // namespace Cosmetic
