#pragma once
// The six planes of a view-projection, to skip what a camera or the sun cannot see.

#include <array>

#include <glm/glm.hpp>

#include "engine/render/bounds.h"

namespace engine {

class Frustum {
  public:
    explicit Frustum(const glm::mat4& viewProjection);
    // False only when the box is wholly outside one plane.
    bool Intersects(const Bounds& bounds) const;

  private:
    std::array<glm::vec4, 6> _planes;  // inside: dot(xyz, p) + w >= 0
};

}  // namespace engine
