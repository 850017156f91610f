#pragma once
// Turns the touching pairs of each step into entry events: a pair that touches now and did not
// at the step before is one event for each of its two objects. A trigger a fast body crossed
// within the step counts as touching in that step.

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics_hook.h"

class btCollisionObject;
class btDispatcher;
class btPersistentManifold;

namespace engine {

// Points closer than this (or pushed apart by the solver) count as a touch.
constexpr float kTouchDistance = 0.005f;

// The deepest point of the manifold that touches (for a trigger: overlaps); -1 if none.
int TouchingPoint(const btPersistentManifold& manifold, bool overlapOnly);

class ContactTracker {
  public:
    // Reads the manifolds of the step just run and appends the new entries.
    void Gather(btDispatcher& dispatcher, std::vector<ContactEvent>& events);
    // The body passed the trigger during the step just run: a touch of this step, so an entry
    // unless the pair touched at this step or the one before. Call after Gather.
    void AddCrossing(const btCollisionObject& body, const btCollisionObject& trigger,
                     std::vector<ContactEvent>& events);
    // The object left the world: its pairs are over.
    void Forget(const btCollisionObject* object);

  private:
    // Velocity of the object over the step just run: a dynamic body's from before the solver,
    // so a bounce reads as the impact, not the rebound.
    static glm::vec3 VelocityOf(const btCollisionObject& object);

    using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;

    static Pair Ordered(const btCollisionObject* a, const btCollisionObject* b) {
        return a < b ? Pair{a, b} : Pair{b, a};
    }
    // Notes the pair as touching this step; true when it did not touch at the step before.
    bool Enters(const Pair& pair);
    static void PushTriggerEntry(const btCollisionObject& a, const btCollisionObject& b,
                                 std::vector<ContactEvent>& events);

    // Both lists stay sorted; they swap each step so neither allocates once warm.
    std::vector<Pair> _touching;
    std::vector<Pair> _previous;
};

}  // namespace engine
