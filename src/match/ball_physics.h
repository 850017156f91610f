#pragma once
// The football's physical constants in one place, and the surfaces it meets. The ball carries
// bounciness and friction 1, so each surface's own values are the pair's.

#include "data/pitch.h"
#include "engine/physics/physics_material.h"

namespace engine {
class Rigidbody;
class SphereCollider;
}  // namespace engine

struct BallPhysics {
    float radius = Pitch::kBallRadius;
    float mass = 0.43f;
    // 1/2 rho Cd A / m with air at 1.2 kg/m³, Cd 0.2 and the ball's cross-section: about
    // 13 m/s² of drag at 30 m/s.
    float airDrag = 0.015f;
    // Lets a spinning ball in flight slow its spin a little.
    float angularDrag = 0.2f;
    // A step longer than half the radius is swept; the swept sphere sits inside the ball so a
    // ball resting on the grass is not caught by it.
    float ccdMotionThreshold = 0.065f;
    float ccdSweptSphereRadius = 0.1f;

    engine::PhysicsMaterial ball{1.0f, 1.0f, 0.0f};
    // Grass: a bounce keeps 0.6 of the speed into it; rolling slows at 0.12 g, so with the air
    // drag a 5 m/s pass runs out after about 8 m and a 10 m/s one after about 25 m.
    engine::PhysicsMaterial grass{0.6f, 0.6f, 0.12f};
    // The goal frame rings: a livelier bounce, little grip.
    engine::PhysicsMaterial post{0.7f, 0.3f, 0.0f};
    // The net's rigid back soaks a shot up.
    engine::PhysicsMaterial net{0.05f, 0.3f, 0.0f};

    // Sets up the ball's body and collider: mass, drag, continuous collision, no sleeping.
    void ApplyTo(engine::Rigidbody& body, engine::SphereCollider& collider) const;
};
