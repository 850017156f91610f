#pragma once
// Where the physics world plugs into the fixed step.

#include <variant>
#include <vector>

#include "engine/contact.h"

namespace engine {

// One contact or trigger entry, for one object that should hear it. A contact between two
// bodies that both listen is two events.
struct ContactEvent {
    Object* receiver = nullptr;
    std::variant<Collision, TriggerHit> hit;
};

class PhysicsHook {
  public:
    virtual ~PhysicsHook() = default;
    // Advances the world by one fixed step.
    virtual void Step(float dt) = 0;
    // Hands over the events gathered since the last call, in the order they happened.
    virtual std::vector<ContactEvent> TakeEvents() = 0;
};

}  // namespace engine
