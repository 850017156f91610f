#pragma once
// An axis-aligned box, for culling and for fitting the shadow map.

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    glm::vec3 min{0};
    glm::vec3 max{0};

    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    void Encapsulate(const glm::vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    // The box around this one carried by the matrix.
    Bounds Transformed(const glm::mat4& matrix) const {
        const glm::vec3 c = glm::vec3(matrix * glm::vec4(center(), 1));
        const glm::mat3 m(matrix);
        const glm::mat3 a(glm::abs(m[0]), glm::abs(m[1]), glm::abs(m[2]));
        const glm::vec3 e = a * extents();
        return {c - e, c + e};
    }
};

}  // namespace engine
