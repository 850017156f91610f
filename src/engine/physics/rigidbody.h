#pragma once
// A body moved by the physics world. Its shape is the first enabled collider on its own object
// that is not a trigger (colliders of child objects stay bodies of their own). Dynamic bodies
// write their pose to the object after each step; kinematic ones follow the object (or
// MovePosition) and push what they meet.

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/component.h"

class btRigidBody;
class btTransform;

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode {
    Force,    // newtons, over the next step
    Impulse,  // newton-seconds, at the next step
};

class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    // Kilograms; a value that is not positive and finite is refused with a log line and the
    // last good one is kept.
    float mass = 1;
    // Bullet's linear and angular damping, fractions of velocity lost per second.
    float drag = 0;
    float angularDrag = 0.05f;
    // Quadratic air drag: the velocity loses airDrag * |v| * v per second (1/m).
    float airDrag = 0;
    bool useGravity = true;
    bool isKinematic = false;
    bool canSleep = true;
    // Continuous collision: a step that moves the body farther than the threshold is swept with
    // a sphere of the radius and stopped at the first hit. 0 turns it off.
    float ccdMotionThreshold = 0;
    float ccdSweptSphereRadius = 0;

    glm::vec3 velocity() const;
    glm::vec3 angularVelocity() const;
    // Non-finite values are refused with a log line.
    void SetVelocity(const glm::vec3& velocity);
    void SetAngularVelocity(const glm::vec3& angularVelocity);
    // Applied at the next step; ignored while kinematic.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A kinematic body goes there during the next step, pushing what is in the way, and its
    // object follows after the step. A dynamic body is moved there at once.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    friend class Collider;
    friend class ContactTracker;
    friend class PhysicsWorld;

    // What the ball rolls on, found at the last step's contacts.
    struct Support {
        glm::vec3 normal{0};
        float rollingResistance = 0;
        bool found = false;
    };

    bool Validate(const glm::vec3& v, const char* what) const;
    Collider* FindShape();
    void Sync();
    void Join(const btTransform& pose);
    void ApplySettings();
    void ApplyPending();
    void WriteBack();
    void LeaveWorld(bool forget);
    void DropShape();
    void Unregister();
    bool dynamicInWorld() const { return _inWorld && !_joinedKinematic; }

    PhysicsWorld* _world = nullptr;
    Collider* _shape = nullptr;
    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<btTransform> _written;
    bool _inWorld = false;
    bool _joinedKinematic = false;
    bool _warnedExtraColliders = false;
    float _appliedMass;
    // The last refused mass, bit for bit, so it is logged once (NaN included).
    uint32_t _refusedMassBits = std::bit_cast<uint32_t>(1.0f);
    glm::vec3 _scale{1};
    glm::vec3 _force{0};
    glm::vec3 _impulse{0};
    glm::vec3 _torque{0};
    glm::vec3 _torqueImpulse{0};
    std::optional<glm::vec3> _movePosition;
    std::optional<glm::quat> _moveRotation;
    glm::vec3 _preStepVelocity{0};
    Support _support;
};

}  // namespace engine
