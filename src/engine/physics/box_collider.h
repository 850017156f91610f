#pragma once
// A box of the given size along the object's axes, scaled with it.

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    glm::vec3 size{1};

  protected:
    glm::vec3 Dimensions(const glm::vec3& scale) const override;
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& dimensions) const override;
};

}  // namespace engine
