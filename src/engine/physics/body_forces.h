#pragma once
// What Bullet leaves out for a ball: drag that grows with the square of speed, and the
// resistance of a surface to a sphere rolling on it.

#include <btBulletDynamicsCommon.h>

namespace engine {

// The velocity loses airDrag * |v| * v per second, integrated so it never reverses.
void ApplyAirDrag(btRigidBody& body, float airDrag, float dt);
// Slows the sliding along the surface by deceleration (m/s²), at most to a stop, and turns
// the spin with it so a rolling sphere keeps rolling. Nothing for shapes other than spheres.
void ApplyRollingResistance(btRigidBody& body, const btVector3& normal, float deceleration,
                            float dt);

}  // namespace engine
