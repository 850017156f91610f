/*
 * Compares the pairs touching in this step with those of the step before and appends events for
 * the new ones. Gather starts the step's list from Bullet's manifolds, then AddCrossing adds
 * trigger pairs the manifolds missed; both go through Enters, which keeps the list sorted and free
 * of duplicates. A pair that separates produces no event, but its next touch is an entry again.
 */
#include "engine/physics/contact_tracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

glm::vec3 ContactTracker::VelocityOf(const btCollisionObject& object) {
    const auto* collider = static_cast<const Collider*>(object.getUserPointer());
    const Rigidbody* body = collider->attachedRigidbody();
    // The solver has already changed Bullet's velocity by now, so a dynamic body uses the value
    // saved just before the step.
    if (body && body->dynamicInWorld()) return body->_preStepVelocity;
    const btRigidBody* rigid = btRigidBody::upcast(&object);
    return rigid ? ToGlm(rigid->getLinearVelocity()) : glm::vec3(0);
}

int TouchingPoint(const btPersistentManifold& manifold, bool overlapOnly) {
    int best = -1;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // A gap of 0.003 is a touch between solids, but not for a trigger, which needs real
        // penetration.
        const bool touching =
            overlapOnly ? point.getDistance() < 0
                        : point.getDistance() < kTouchDistance || point.getAppliedImpulse() > 0;
        if (touching &&
            (best < 0 || point.getDistance() < manifold.getContactPoint(best).getDistance())) {
            best = i;
        }
    }
    return best;
}

void ContactTracker::Gather(btDispatcher& dispatcher, std::vector<ContactEvent>& events) {
    // The last step's pairs become the reference. AddCrossing has to come after this swap, or its
    // pair would land in the wrong step's list.
    std::swap(_previous, _touching);
    _touching.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold.getBody0();
        const btCollisionObject* b = manifold.getBody1();
        const bool solidA = a->hasContactResponse();
        const bool solidB = b->hasContactResponse();
        // Two triggers never report each other.
        if (!solidA && !solidB) continue;
        const auto* colliderA = static_cast<Collider*>(a->getUserPointer());
        const auto* colliderB = static_cast<Collider*>(b->getUserPointer());
        // A trigger riding on its own body.
        if (&colliderA->object() == &colliderB->object()) continue;
        const bool trigger = !solidA || !solidB;
        const int index = TouchingPoint(manifold, trigger);
        if (index < 0) continue;

        // Address order gives a pair one key, whichever body the manifold lists first.
        if (!Enters(Ordered(a, b))) continue;
        if (trigger) {
            PushTriggerEntry(*a, *b, events);
            continue;
        }
        Object* objectA = &colliderA->object();
        Object* objectB = &colliderB->object();
        const btManifoldPoint& point = manifold.getContactPoint(index);
        const glm::vec3 at3 =
            ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
        // Bullet's normal points from B to A.
        const glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
        // B's velocity as seen from A: if A moves at 5 along x into a resting B, A receives -5 and
        // B receives +5.
        const glm::vec3 relative = VelocityOf(*b) - VelocityOf(*a);
        events.push_back({objectA, Collision{objectB, objectB->name(), at3, normal, relative}});
        events.push_back({objectB, Collision{objectA, objectA->name(), at3, -normal, -relative}});
    }
}

void ContactTracker::AddCrossing(const btCollisionObject& body, const btCollisionObject& trigger,
                                 std::vector<ContactEvent>& events) {
    if (Enters(Ordered(&body, &trigger))) PushTriggerEntry(body, trigger, events);
}

bool ContactTracker::Enters(const Pair& pair) {
    const auto at = std::lower_bound(_touching.begin(), _touching.end(), pair);
    // Already noted in this step, by another manifold or by Gather before a crossing, so it is not
    // reported twice.
    if (at != _touching.end() && *at == pair) return false;
    _touching.insert(at, pair);
    return !std::binary_search(_previous.begin(), _previous.end(), pair);
}

void ContactTracker::PushTriggerEntry(const btCollisionObject& a, const btCollisionObject& b,
                                      std::vector<ContactEvent>& events) {
    Object* objectA = &static_cast<const Collider*>(a.getUserPointer())->object();
    Object* objectB = &static_cast<const Collider*>(b.getUserPointer())->object();
    events.push_back({objectA, TriggerHit{objectB, objectB->name()}});
    events.push_back({objectB, TriggerHit{objectA, objectA->name()}});
}

void ContactTracker::Forget(const btCollisionObject* object) {
    // Pairs hold bare pointers, so both lists must drop them: a later object at the same address
    // would otherwise pass for one already touching. Erasing keeps the order that the binary
    // searches need.
    auto involves = [object](const Pair& pair) {
        return pair.first == object || pair.second == object;
    };
    std::erase_if(_touching, involves);
    std::erase_if(_previous, involves);
}

}  // namespace engine
