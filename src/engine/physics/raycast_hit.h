#pragma once
// What a ray or sphere cast found.

#include <glm/glm.hpp>

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    // Of the surface hit, facing the caster.
    glm::vec3 normal{0};
    // Along the ray from its origin (for a sphere cast, to the sphere's centre at the hit).
    float distance = 0;
};

}  // namespace engine
