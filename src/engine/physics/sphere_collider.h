#pragma once
// A sphere; its radius grows with the largest of the object's scale axes.

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;

  protected:
    glm::vec3 Dimensions(const glm::vec3& scale) const override;
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& dimensions) const override;
};

}  // namespace engine
