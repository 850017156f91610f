/*
 * Builds a static Bullet half-space whose surface runs through the local origin and faces +Y;
 * scale plays no part.
 */
#include "engine/physics/plane_collider.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

glm::vec3 PlaneCollider::Dimensions(const glm::vec3&) const {
    return glm::vec3(0);
}

std::unique_ptr<btCollisionShape> PlaneCollider::MakeShape(const glm::vec3&) const {
    return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
}

}  // namespace engine
