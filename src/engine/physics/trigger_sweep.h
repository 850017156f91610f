#pragma once
// Bullet's continuous collision acts on solid contacts only, so a body that moves farther in a
// step than half its size can pass a thin trigger between two overlap tests. Such a body's
// shape is swept from where it started the step to where it ended, and each trigger it crossed
// goes to the contact tracker as a touch of that step, in the order crossed.

#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics_hook.h"

class btCollisionObject;
class btCollisionWorld;
class btRigidBody;

namespace engine {

class ContactTracker;

class TriggerSweep {
  public:
    // Forgets the last step's bodies; then Track each dynamic body before the solver moves it.
    void Clear() { _starts.clear(); }
    void Track(const btRigidBody& body);
    // After the step and the tracker's overlap test: reports the triggers the fast bodies crossed.
    void Run(const btCollisionWorld& world, ContactTracker& contacts,
             std::vector<ContactEvent>& events);

  private:
    struct Start {
        const btRigidBody* body;
        glm::vec3 origin;
        glm::quat rotation;
    };
    std::vector<Start> _starts;
    // Fraction along the path and trigger; reused by every sweep, so a warm step does not
    // allocate.
    std::vector<std::pair<float, const btCollisionObject*>> _crossings;
};

}  // namespace engine
