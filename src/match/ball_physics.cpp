#include "match/ball_physics.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

void BallPhysics::ApplyTo(engine::Rigidbody& body, engine::SphereCollider& collider) const {
    body.mass = mass;
    body.drag = 0;
    body.angularDrag = angularDrag;
    body.airDrag = airDrag;
    body.useGravity = true;
    // A ball at rest must still answer a keeper's hand that moves into it.
    body.canSleep = false;
    body.ccdMotionThreshold = ccdMotionThreshold;
    body.ccdSweptSphereRadius = ccdSweptSphereRadius;
    collider.radius = radius;
    collider.center = glm::vec3(0);
    collider.isTrigger = false;
    collider.material = ball;
}
