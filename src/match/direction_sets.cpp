/*
 * Holds both sides' directions, zero until Initialize runs; defence is attack with signs flipped.
 */
#include "match/direction_sets.h"

namespace Vector {

VectorData attack;
VectorData defence;

void Initialize() {
    attack = {{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}};
    defence = {{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, 1.0f}};
}

}  // namespace Vector
