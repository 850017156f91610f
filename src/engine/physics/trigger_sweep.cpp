#include "engine/physics/trigger_sweep.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"

namespace engine {
namespace {

using Crossings = std::vector<std::pair<float, const btCollisionObject*>>;

// Collects every trigger on the path; leaving the closest fraction at 1 keeps Bullet from
// dropping hits beyond the first.
struct TriggersOnPath : btCollisionWorld::ConvexResultCallback {
    TriggersOnPath(const btCollisionObject& self, Crossings& crossings)
        : self(static_cast<const Collider*>(self.getUserPointer())), crossings(crossings) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->hasContactResponse()) return false;
        // A trigger riding on the body's own object.
        const auto* collider = static_cast<const Collider*>(object->getUserPointer());
        return &collider->object() != &self->object();
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        crossings.emplace_back(result.m_hitFraction, result.m_hitCollisionObject);
        return 1;
    }

    const Collider* self;
    Crossings& crossings;
};

// Moved more than half its smallest extent: the overlap tests at the two ends may miss a trigger
// thinner than the body between them.
bool FastForItsSize(const btCollisionShape& shape, const btTransform& from, const btTransform& to) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 extent = max - min;
    const btScalar half = 0.5f * std::min({extent.x(), extent.y(), extent.z()});
    return (to.getOrigin() - from.getOrigin()).length2() > half * half;
}

}  // namespace

void TriggerSweep::Track(const btRigidBody& body) {
    const btTransform& pose = body.getWorldTransform();
    _starts.push_back({&body, ToGlm(pose.getOrigin()), ToGlm(pose.getRotation())});
}

void TriggerSweep::Run(const btCollisionWorld& world, ContactTracker& contacts,
                       std::vector<ContactEvent>& events) {
    for (const Start& start : _starts) {
        const btRigidBody& body = *start.body;
        const btCollisionShape* shape = body.getCollisionShape();
        if (!shape || !shape->isConvex()) continue;
        const btTransform from(ToBt(start.rotation), ToBt(start.origin));
        const btTransform& to = body.getWorldTransform();
        if (!FastForItsSize(*shape, from, to)) continue;

        _crossings.clear();
        TriggersOnPath callback(body, _crossings);
        world.convexSweepTest(static_cast<const btConvexShape*>(shape), from, to, callback);
        std::sort(_crossings.begin(), _crossings.end());
        for (const auto& [fraction, trigger] : _crossings) {
            contacts.AddCrossing(body, *trigger, events);
        }
    }
}

}  // namespace engine
