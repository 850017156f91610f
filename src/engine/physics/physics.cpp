/*
 * Steps all scene worlds into one event list, which taking the events leaves empty.
 */
#include "engine/physics/physics.h"

#include <utility>

#include "engine/physics/physics_world.h"

namespace engine {

void Physics::Step(float dt) {
    PhysicsWorld::StepAll(dt, _events);
}

std::vector<ContactEvent> Physics::TakeEvents() {
    return std::exchange(_events, {});
}

}  // namespace engine
