#pragma once
// The physics of every scene, as the app loop's fixed-step hook. Install one on the loop; the
// scenes' worlds come and go with their colliders and bodies.
//
// Contact entries carry the other object, the touch point, the normal pointing from the other
// object towards the receiver, and the other's velocity relative to the receiver's before the
// touch. They reach components after the solver step, so a handler reads (and may change) the
// velocity the contact left.

#include <vector>

#include "engine/physics_hook.h"

namespace engine {

class Physics : public PhysicsHook {
  public:
    void Step(float dt) override;
    std::vector<ContactEvent> TakeEvents() override;

  private:
    std::vector<ContactEvent> _events;
};

}  // namespace engine
