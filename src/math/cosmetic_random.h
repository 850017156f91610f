#pragma once
// The cosmetic random stream: for whatever only changes what is seen or heard (the crowd,
// confetti, menu animation, ball, net and grass textures, kit colours, which kick sound plays).
// It is apart from the logic stream (Geom::Randomize) so that a bigger crowd, a lower graphics
// level or a run without a window never changes a seeded match or competition. Anything a
// result, a body's pose (the bones carry colliders) or a timer of the match flow depends on
// draws from the logic stream instead.

#include <cstdint>
#include <ranges>

#include "math/random.h"

namespace Cosmetic {

// The cosmetic stream's generator; seeded from the clock until Seed.
Geom::Random& Stream();
void Seed(uint32_t seed);
// The cosmetic seed of a run seeded with runSeed: its own sequence, not a copy of the logic
// stream's.
uint32_t SeedFor(uint64_t runSeed);

// Integer in [min, max) from the cosmetic stream; min when max <= min.
int Randomize(int min, int max);

// A random element from the cosmetic stream; a value-initialised one for an empty range.
template <std::ranges::random_access_range R>
std::ranges::range_value_t<R> SelectRandomObject(const R& objects) {
    return Geom::SelectRandomObject(objects, Stream());
}

}  // namespace Cosmetic
