/*
 * Carries the scaled radius in x of the dimensions: radius 0.5 at scale (1, 2, 3) gives 1.5.
 */
#include "engine/physics/sphere_collider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace engine {

glm::vec3 SphereCollider::Dimensions(const glm::vec3& scale) const {
    return {radius * std::max({scale.x, scale.y, scale.z}), 0, 0};
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const glm::vec3& dimensions) const {
    // Negated so that NaN is refused as well.
    if (!(dimensions.x > 0) || !std::isfinite(dimensions.x)) return nullptr;
    return std::make_unique<btSphereShape>(dimensions.x);
}

}  // namespace engine
