#pragma once
// The four ground directions of each side: attack shoots towards +x, defence faces it.

#include <glm/vec2.hpp>

struct VectorData {
    glm::vec2 forward{0.0f};
    glm::vec2 back{0.0f};
    glm::vec2 left{0.0f};
    glm::vec2 right{0.0f};
};

namespace Vector {

extern VectorData attack;
extern VectorData defence;

// Fills both sets; a match scene calls it when it starts.
void Initialize();

}  // namespace Vector
