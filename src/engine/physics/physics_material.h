#pragma once
// How a collider's surface answers a contact. A pair's bounciness and friction are the products
// of both sides', so a body that should let each surface decide carries 1 for both.

namespace engine {

struct PhysicsMaterial {
    // Restitution: 0 kills the bounce, 1 keeps all of it.
    float bounciness = 0;
    float friction = 0.5f;
    // Slows a sphere rolling on this surface by this many g; the surface's alone.
    float rollingResistance = 0;
};

}  // namespace engine
