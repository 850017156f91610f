#include "engine/physics/body_forces.h"

#include <algorithm>

namespace engine {

void ApplyAirDrag(btRigidBody& body, float airDrag, float dt) {
    if (!(airDrag > 0)) return;
    const btVector3 v = body.getLinearVelocity();
    body.setLinearVelocity(v / (1 + airDrag * v.length() * dt));
}

void ApplyRollingResistance(btRigidBody& body, const btVector3& normal, float deceleration,
                            float dt) {
    const btCollisionShape* shape = body.getCollisionShape();
    if (!(deceleration > 0) || shape->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return;
    const btScalar radius = static_cast<const btSphereShape*>(shape)->getRadius();
    const btVector3 v = body.getLinearVelocity();
    const btVector3 along = v - normal * v.dot(normal);
    const btScalar speed = along.length();
    if (speed < SIMD_EPSILON) return;
    const btVector3 change = -along * std::min<btScalar>(1, deceleration * dt / speed);
    body.setLinearVelocity(v + change);
    // Rolling without slip: v = r (w x n), so a change of v is a change of w of n x dv / r.
    body.setAngularVelocity(body.getAngularVelocity() + normal.cross(change) / radius);
}

}  // namespace engine
