#include "engine/physics/box_collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"

namespace engine {

glm::vec3 BoxCollider::Dimensions(const glm::vec3& scale) const {
    return size * scale;
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const glm::vec3& dimensions) const {
    if (!IsFinite(dimensions) || !(dimensions.x > 0 && dimensions.y > 0 && dimensions.z > 0)) {
        return nullptr;
    }
    // The box keeps its margin inside its faces, so thin boxes stay their true size.
    return std::make_unique<btBoxShape>(ToBt(dimensions * 0.5f));
}

}  // namespace engine
