#pragma once
// The physics of one scene, on Bullet. Made when the scene's first collider or body wakes and
// dropped when the last one goes. Each step: read the poses of static and kinematic bodies
// from their objects, apply air drag and rolling resistance, run the solver once for the whole
// step, collect the contact and trigger entries (sweeping fast bodies for the triggers they
// passed between two tests), write the poses of dynamic bodies back.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/trigger_sweep.h"
#include "engine/physics_hook.h"
#include "engine/ray.h"

class btCollisionObject;
class btRigidBody;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;
class Scene;

class PhysicsWorld {
  public:
    explicit PhysicsWorld(const Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The scene's world; null while it has no collider or body.
    static PhysicsWorld* Find(const Scene& scene);
    // Steps every world, oldest first, appending their events.
    static void StepAll(float dt, std::vector<ContactEvent>& events);

    const Scene& scene() const { return _scene; }
    glm::vec3 gravity() const { return _gravity; }
    void SetGravity(const glm::vec3& gravity);

    void Step(float dt, std::vector<ContactEvent>& events);

    // Closest collider along the ray within maxDistance, at the objects' current poses.
    // Triggers are skipped unless asked for.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, bool hitTriggers = false);
    // The same for a sphere of the radius swept along the ray.
    bool SphereCast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit,
                    bool hitTriggers = false);

  private:
    friend class Collider;
    friend class Rigidbody;

    static PhysicsWorld& Join(const Scene& scene);
    void Register(Collider* collider);
    void Register(Rigidbody* body);
    // Drops this world when nothing is left in it.
    void Unregister(Collider* collider);
    void Unregister(Rigidbody* body);
    void Add(btRigidBody* body);
    // Forgetting drops the body's touches, so touching again is a new entry.
    void Remove(btRigidBody* body, bool forget);
    void SyncIn();
    void ApplyBodyForces(float dt);
    // What each dynamic body rests or rolls on, for the next step's rolling resistance.
    void FindSupports();
    void DropIfEmpty();

    const Scene& _scene;
    glm::vec3 _gravity{0, -9.81f, 0};
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    ContactTracker _contacts;
    TriggerSweep _sweep;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
};

}  // namespace engine
