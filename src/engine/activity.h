#pragma once
// Bumped whenever a component may have started or stopped getting frame callbacks while the
// set of components stayed the same: its enabled switch flipped, an object was (de)activated
// or moved under another parent, a component started. The loop keeps the list of components
// it calls until this moves, so it need not look at every disabled one each frame.

#include <cstdint>

namespace engine::activity {

inline uint64_t changes = 0;
inline void Changed() {
    ++changes;
}

}  // namespace engine::activity
