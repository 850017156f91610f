#pragma once
// An endless flat ground through the object's centre, facing the object's up. The pitch is one
// of these rather than a mesh: a ball rolling over mesh seams hops.

#include "engine/physics/collider.h"

namespace engine {

class PlaneCollider : public Collider {
  protected:
    glm::vec3 Dimensions(const glm::vec3& scale) const override;
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& dimensions) const override;
};

}  // namespace engine
