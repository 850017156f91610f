#pragma once
// What a component hears about a contact. The physics layer fills these.

#include <string>

#include <glm/glm.hpp>

namespace engine {

class Object;

struct Collision {
    Object* other = nullptr;
    std::string otherName;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    // Velocity of the other body relative to this one at the moment of contact.
    glm::vec3 relativeVelocity{0};
};

struct TriggerHit {
    Object* other = nullptr;
    std::string otherName;
};

}  // namespace engine
