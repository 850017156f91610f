#pragma once
// Base of the shapes a scene object collides with. A collider on an object with an active
// Rigidbody (and not a trigger) shapes that body; any other collider is a body of its own that
// follows its object: static until game code moves the object, kinematic from then on, so
// animated hands and wall players push what they touch.
//
// A collider is in its scene's physics world while it is enabled on an active object and its
// dimensions are valid; the world checks this at every step, so disabling leaves the world and
// re-enabling comes back.

#include <memory>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/raycast_hit.h"
#include "engine/ray.h"
#include "engine/render/bounds.h"

class btCollisionShape;
class btRigidBody;
class btTransform;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    PhysicsMaterial material;
    // In the object's own frame, scaled with it.
    glm::vec3 center{0};

    // The world box around the collider at its object's current pose; an empty box at the
    // object when the dimensions are not valid.
    Bounds bounds() const;
    // The collider's own ray test at its object's current pose, up to maxDistance. False for a
    // disabled collider or one on an inactive object.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;
    // The body this collider shapes, if any.
    Rigidbody* attachedRigidbody() const { return _body; }

  protected:
    void Awake() override;
    void OnDestroy() override;

    // The shape's dimensions at the given world scale; the shape is rebuilt when they change by
    // more than rounding.
    virtual glm::vec3 Dimensions(const glm::vec3& scale) const = 0;
    // Null when the dimensions cannot make a shape.
    virtual std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& dimensions) const = 0;

  private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    // The world pose of the collider's centre and its object's world scale; false when the
    // pose is not finite or the scale has collapsed.
    bool ReadPose(btTransform& pose, glm::vec3& scale) const;
    // The shape was built for other dimensions, beyond a relative 1e-5. Rebuild it only out of
    // the world: bodies in it still point at the old one. A refusal is logged once per new set
    // of dimensions.
    bool ShapeOutdated(const glm::vec3& scale) const;
    void RebuildShape(const glm::vec3& scale);
    btCollisionShape* shape() const { return _shape.get(); }
    // Collides on an active Rigidbody of its object rather than on its own.
    bool PartOfBody() const;
    // Membership and pose of the collider's own body, before a step.
    void SyncOwnBody();
    void LeaveWorld();
    void Unregister();

    PhysicsWorld* _world = nullptr;
    Rigidbody* _body = nullptr;
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btRigidBody> _own;
    glm::vec3 _dimensions{-1};
    bool _inWorld = false;
    bool _kinematic = false;
};

}  // namespace engine
