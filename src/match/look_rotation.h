#pragma once
// The rotation that faces a direction with the top kept up, as Transform::LookAt turns.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// fallback when the direction is zero or straight up or down, where no facing is defined.
inline glm::quat LookRotation(const glm::vec3& direction, const glm::quat& fallback) {
    const glm::vec3 up(0, 1, 0);
    if (glm::length(direction) < 1e-6f) return fallback;
    const glm::vec3 f = glm::normalize(direction);
    const glm::vec3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) return fallback;
    const glm::vec3 r = glm::normalize(right);
    return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}
