#include "engine/physics/physics_world.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/physics/body_forces.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// A touch whose normal is this close to straight up carries a rolling ball.
constexpr float kSupportCosine = 0.7f;
constexpr float kMaxCastLength = 1e5f;

// Bullet's predictive contacts carry no restitution, so a fast ball stopped by one would
// reach a post with only the speed left to close the gap and bounce off it dead. The motion
// clamp of continuous collision alone keeps it from passing through; the contact of the next
// step then bounces it with its whole speed.
//
// Static objects never move in the world: a collider moved by game code turns kinematic first,
// and one with a new shape leaves and comes back. So the box of a static object is made at its
// first update after it joins and then left alone, where Bullet would make the same box again
// at every step (a broadphase that is given an unchanged box does nothing with it).
class ClampedCcdWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void createPredictiveContacts(btScalar) override {}

    void addCollisionObject(btCollisionObject* object, int group, int mask) override {
        _boxed.erase(object);
        btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    }

    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* object = m_collisionObjects[i];
            const bool fixed = object->isStaticObject() && !object->isKinematicObject();
            if (fixed && _boxed.contains(object)) continue;
            updateSingleAabb(object);
            if (fixed) _boxed.insert(object);
        }
    }

  private:
    std::unordered_set<const btCollisionObject*> _boxed;  // static, box made since joining
};

std::vector<std::unique_ptr<PhysicsWorld>>& Worlds() {
    static std::vector<std::unique_ptr<PhysicsWorld>> worlds;
    return worlds;
}

bool Wanted(const btBroadphaseProxy& proxy, bool hitTriggers) {
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    return hitTriggers || object->hasContactResponse();
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, bool hitTriggers)
        : ClosestRayResultCallback(from, to), hitTriggers(hitTriggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ClosestRayResultCallback::needsCollision(proxy) && Wanted(*proxy, hitTriggers);
    }
    bool hitTriggers;
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    ClosestSweep(const btVector3& from, const btVector3& to, bool hitTriggers)
        : ClosestConvexResultCallback(from, to), hitTriggers(hitTriggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ClosestConvexResultCallback::needsCollision(proxy) && Wanted(*proxy, hitTriggers);
    }
    bool hitTriggers;
};

bool ValidCast(const Ray& ray, float maxDistance) {
    return IsFinite(ray.origin) && IsFinite(ray.direction) && maxDistance > 0 &&
           glm::dot(ray.direction, ray.direction) > 1e-12f;
}

}  // namespace

PhysicsWorld::PhysicsWorld(const Scene& scene)
    : _scene(scene),
      _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<ClampedCcdWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                               _configuration.get())) {
    _world->setGravity(ToBt(_gravity));
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Find(const Scene& scene) {
    for (const auto& world : Worlds()) {
        if (&world->_scene == &scene) return world.get();
    }
    return nullptr;
}

PhysicsWorld& PhysicsWorld::Join(const Scene& scene) {
    if (PhysicsWorld* world = Find(scene)) return *world;
    Worlds().push_back(std::make_unique<PhysicsWorld>(scene));
    return *Worlds().back();
}

void PhysicsWorld::StepAll(float dt, std::vector<ContactEvent>& events) {
    for (const auto& world : Worlds()) world->Step(dt, events);
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    if (!IsFinite(gravity)) return;
    _gravity = gravity;
    _world->setGravity(ToBt(gravity));
}

void PhysicsWorld::Register(Collider* collider) {
    _colliders.push_back(collider);
}

void PhysicsWorld::Register(Rigidbody* body) {
    _bodies.push_back(body);
}

void PhysicsWorld::Unregister(Collider* collider) {
    std::erase(_colliders, collider);
    DropIfEmpty();
}

void PhysicsWorld::Unregister(Rigidbody* body) {
    std::erase(_bodies, body);
    DropIfEmpty();
}

void PhysicsWorld::DropIfEmpty() {
    if (!_colliders.empty() || !_bodies.empty()) return;
    // Last: this frees the world.
    std::erase_if(Worlds(), [this](const auto& world) { return world.get() == this; });
}

void PhysicsWorld::Add(btRigidBody* body) {
    _world->addRigidBody(body);
}

void PhysicsWorld::Remove(btRigidBody* body, bool forget) {
    _world->removeRigidBody(body);
    if (forget) _contacts.Forget(body);
}

void PhysicsWorld::Step(float dt, std::vector<ContactEvent>& events) {
    if (!(dt > 0) || !std::isfinite(dt)) return;
    SyncIn();
    ApplyBodyForces(dt);
    _sweep.Clear();
    for (Rigidbody* body : _bodies) {
        if (body->dynamicInWorld()) _sweep.Track(*body->_body);
    }
    // One solver step of exactly dt: no interpolation, no catching up, the same every run.
    _world->stepSimulation(dt, 0);
    _contacts.Gather(*_dispatcher, events);
    _sweep.Run(*_world, _contacts, events);
    FindSupports();
    for (Rigidbody* body : _bodies) body->WriteBack();
}

void PhysicsWorld::SyncIn() {
    // Bodies first: they claim their colliders before the rest follow their objects.
    for (Rigidbody* body : _bodies) body->Sync();
    for (Collider* collider : _colliders) collider->SyncOwnBody();
}

void PhysicsWorld::ApplyBodyForces(float dt) {
    const float g = glm::length(_gravity);
    for (Rigidbody* body : _bodies) {
        body->ApplyPending();
        if (!body->dynamicInWorld()) continue;
        btRigidBody& rigid = *body->_body;
        ApplyAirDrag(rigid, body->airDrag, dt);
        const Rigidbody::Support& support = body->_support;
        if (support.found) {
            ApplyRollingResistance(rigid, ToBt(support.normal), support.rollingResistance * g, dt);
        }
        body->_preStepVelocity = ToGlm(rigid.getLinearVelocity());
    }
}

void PhysicsWorld::FindSupports() {
    for (Rigidbody* body : _bodies) body->_support = {};
    const glm::vec3 up = glm::length(_gravity) > 0 ? -glm::normalize(_gravity) : glm::vec3(0);
    const int count = _dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& manifold = *_dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* objects[2] = {manifold.getBody0(), manifold.getBody1()};
        if (!objects[0]->hasContactResponse() || !objects[1]->hasContactResponse()) continue;
        const int index = TouchingPoint(manifold, false);
        if (index < 0) continue;
        const glm::vec3 normalOnB = ToGlm(manifold.getContactPoint(index).m_normalWorldOnB);
        for (int side = 0; side < 2; ++side) {
            const auto* collider = static_cast<const Collider*>(objects[side]->getUserPointer());
            Rigidbody* body = collider->attachedRigidbody();
            if (!body || !body->dynamicInWorld()) continue;
            const glm::vec3 normal = side == 0 ? normalOnB : -normalOnB;
            if (glm::dot(normal, up) < kSupportCosine) continue;
            const auto* surface = static_cast<const Collider*>(objects[1 - side]->getUserPointer());
            Rigidbody::Support& support = body->_support;
            if (!support.found || surface->material.rollingResistance > support.rollingResistance) {
                support = {normal, surface->material.rollingResistance, true};
            }
        }
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, bool hitTriggers) {
    if (!ValidCast(ray, maxDistance)) return false;
    SyncIn();
    _world->updateAabbs();
    const float length = std::min(maxDistance, kMaxCastLength);
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + glm::normalize(ray.direction) * length);
    ClosestRay result(from, to, hitTriggers);
    // GJK lands on the surface; the default caster stops up to a margin short of small boxes.
    result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    _world->rayTest(from, to, result);
    if (!result.hasHit()) return false;
    hit.collider = static_cast<Collider*>(result.m_collisionObject->getUserPointer());
    hit.point = ToGlm(result.m_hitPointWorld);
    hit.normal = ToGlm(result.m_hitNormalWorld.normalized());
    hit.distance = result.m_closestHitFraction * length;
    return true;
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit,
                              bool hitTriggers) {
    if (!ValidCast(ray, maxDistance) || !(radius > 0) || !std::isfinite(radius)) return false;
    SyncIn();
    _world->updateAabbs();
    const float length = std::min(maxDistance, kMaxCastLength);
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + glm::normalize(ray.direction) * length);
    ClosestSweep result(from, to, hitTriggers);
    const btSphereShape sphere(radius);
    _world->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                            btTransform(btQuaternion::getIdentity(), to), result);
    if (!result.hasHit()) return false;
    hit.collider = static_cast<Collider*>(result.m_hitCollisionObject->getUserPointer());
    hit.point = ToGlm(result.m_hitPointWorld);
    hit.normal = ToGlm(result.m_hitNormalWorld.normalized());
    hit.distance = result.m_closestHitFraction * length;
    return true;
}

}  // namespace engine
