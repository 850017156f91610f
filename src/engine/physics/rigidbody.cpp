/*
 * Keeps one Bullet body in step with its object's transform and collider. Sync takes settings and
 * pose to Bullet, ApplyPending hands over the gathered forces, and WriteBack carries the outcome
 * of the step to the transform. The body is in Bullet's world only while _inWorld is set: a new
 * collider, an outdated shape or a switch of kinematic mode takes it out, and Join puts it back.
 * _written holds the pose last exchanged with the transform, which lets Sync tell a move by game
 * code from the solver's own.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/plane_collider.h"

namespace engine {
namespace {

// Non-negative and finite, else 0; Bullet's damping is a fraction.
float Fraction(float value) {
    // 1.5 is capped to 1, but infinity gives 0 like NaN and -0.2 do.
    return std::isfinite(value) && value > 0 ? std::min(value, 1.0f) : 0.0f;
}

float NonNegative(float value) {
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

}  // namespace

Rigidbody::Rigidbody()
    : _body(std::make_unique<btRigidBody>(
          btRigidBody::btRigidBodyConstructionInfo(1, nullptr, nullptr))),
      _written(std::make_unique<btTransform>(btTransform::getIdentity())),
      _appliedMass(mass) {
    // ApplySettings gives each body its own gravity; without this flag Bullet would replace it
    // with the world's when the body is added.
    _body->setFlags(_body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

Rigidbody::~Rigidbody() {
    // Does nothing after OnDestroy, which leaves _world null.
    Unregister();
}

void Rigidbody::Awake() {
    _world = &PhysicsWorld::Join(scene());
    _world->Register(this);
}

void Rigidbody::OnDestroy() {
    Unregister();
}

void Rigidbody::Unregister() {
    if (!_world) return;
    // Needs _world to take the body out, so it comes before the pointer is cleared.
    DropShape();
    PhysicsWorld* world = _world;
    // Cleared before the call, because the world may drop itself once its last member has gone.
    _world = nullptr;
    world->Unregister(this);
}

glm::vec3 Rigidbody::velocity() const {
    return ToGlm(_body->getLinearVelocity());
}

glm::vec3 Rigidbody::angularVelocity() const {
    return ToGlm(_body->getAngularVelocity());
}

bool Rigidbody::Validate(const glm::vec3& v, const char* what) const {
    if (IsFinite(v)) return true;
    log::Warning(std::string("Rigidbody on \"") + object().name() + "\": a non-finite " + what +
                 " was refused");
    return false;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (!Validate(v, "velocity")) return;
    _body->setLinearVelocity(ToBt(v));
    // Bullet does not move a sleeping body, so the new velocity would have no effect until
    // something woke it.
    _body->activate(true);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (!Validate(w, "angular velocity")) return;
    _body->setAngularVelocity(ToBt(w));
    _body->activate(true);
}

// Only adds to a sum that ApplyPending hands over and clears: two calls with 3 N before a step act
// as 6 N.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!Validate(force, "force")) return;
    (mode == ForceMode::Force ? _force : _impulse) += force;
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!Validate(torque, "torque")) return;
    (mode == ForceMode::Force ? _torque : _torqueImpulse) += torque;
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (!Validate(position, "position")) return;
    if (isKinematic) {
        // Held until WriteBack; a second call before then replaces the first.
        _movePosition = position;
    } else {
        transform().SetPosition(position);
    }
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (!std::isfinite(rotation.w) || !Validate({rotation.x, rotation.y, rotation.z}, "rotation"))
        return;
    if (isKinematic) {
        _moveRotation = glm::normalize(rotation);
    } else {
        transform().SetRotation(rotation);
    }
}

// The first match in component order wins. The loop runs on after it only to warn about extra
// colliders, once per body.
Collider* Rigidbody::FindShape() {
    Collider* found = nullptr;
    for (const auto& component : object().components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        // A plane is endless and cannot move.
        if (!collider || collider->isTrigger || !collider->isActiveAndEnabled() ||
            dynamic_cast<PlaneCollider*>(collider)) {
            continue;
        }
        if (!found) {
            found = collider;
        } else if (!_warnedExtraColliders) {
            _warnedExtraColliders = true;
            log::Warning("Rigidbody on \"" + object().name() +
                         "\" has more than one solid collider; only the first one shapes it");
        }
    }
    return found;
}

void Rigidbody::Sync() {
    Collider* shape = isActiveAndEnabled() ? FindShape() : nullptr;
    btTransform pose;
    glm::vec3 scale;
    // A collider whose pose cannot be read counts as no collider, so the body leaves the world.
    if (shape && !shape->ReadPose(pose, scale)) shape = nullptr;

    const bool otherShape = shape != _shape;
    if (otherShape || (shape && shape->ShapeOutdated(scale)) ||
        (_inWorld && isKinematic != _joinedKinematic)) {
        // The body leaves before the shape is rebuilt, so the world does not hold one that is
        // being replaced. Touches are forgotten only when the collider itself changes; a resize or
        // a kinematic switch keeps them and causes no second entry.
        LeaveWorld(otherShape);
        if (_shape && otherShape) _shape->_body = nullptr;
        _shape = shape;
        if (!shape) return;
        shape->_body = this;
        if (shape->ShapeOutdated(scale)) shape->RebuildShape(scale);
    }
    if (!_shape || !_shape->shape()) return;
    _scale = scale;
    if (!_inWorld) Join(pose);
    ApplySettings();

    if (_joinedKinematic) {
        // Targets are for the object's origin, while Bullet's pose sits at the collider's centre.
        // With center (0, 1, 0), scale 2 and no rotation, a target of (5, 0, 0) puts the body at
        // (5, 2, 0).
        if (_movePosition || _moveRotation) {
            const glm::quat rotation = _moveRotation.value_or(ToGlm(pose.getRotation()));
            const glm::vec3 origin = _movePosition
                                         ? *_movePosition + rotation * (_scale * _shape->center)
                                         : ToGlm(pose.getOrigin());
            pose = btTransform(ToBt(rotation), ToBt(origin));
        }
        _body->setWorldTransform(pose);
    } else if (!(pose == *_written)) {
        // Game code put the object somewhere: the body jumps there, keeping its velocity.
        _body->setWorldTransform(pose);
        _body->setInterpolationWorldTransform(pose);
        _body->activate(true);
        *_written = pose;
    }
}

// Expects _shape to have a Bullet shape. The mode is latched in _joinedKinematic, so a later
// change of isKinematic takes effect only when Sync makes the body leave and join again.
void Rigidbody::Join(const btTransform& pose) {
    _joinedKinematic = isKinematic;
    _body->setCollisionShape(_shape->shape());
    // Must be the Collider, not this Rigidbody: the trigger sweep casts the pointer back to that
    // type.
    _body->setUserPointer(_shape);
    _body->setWorldTransform(pose);
    _body->setInterpolationWorldTransform(pose);
    *_written = pose;
    if (_joinedKinematic) {
        // Massless to the solver: it pushes and is never pushed.
        _body->setMassProps(0, btVector3(0, 0, 0));
        _body->setCollisionFlags(_body->getCollisionFlags() |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet stops deriving a kinematic body's velocity from its poses once it sleeps, and it
        // would no longer push properly.
        _body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        _body->setCollisionFlags(_body->getCollisionFlags() &
                                 ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        _shape->shape()->calculateLocalInertia(_appliedMass, inertia);
        // A positive mass also clears the static flag that a mass of 0 set, so a formerly
        // kinematic body can move again.
        _body->setMassProps(_appliedMass, inertia);
        _body->forceActivationState(ACTIVE_TAG);
    }
    _body->updateInertiaTensor();
    // Comes after shape, flags and mass, since Bullet checks on entry whether a body is static.
    _world->Add(_body.get());
    _inWorld = true;
}

void Rigidbody::ApplySettings() {
    if (std::isfinite(mass) && mass > 0) {
        if (mass != _appliedMass) {
            _appliedMass = mass;
            if (!_joinedKinematic) {
                btVector3 inertia(0, 0, 0);
                _shape->shape()->calculateLocalInertia(_appliedMass, inertia);
                _body->setMassProps(_appliedMass, inertia);
                _body->updateInertiaTensor();
            }
        }
    } else if (std::bit_cast<uint32_t>(mass) != _refusedMassBits) {
        // Compared as bits because NaN never equals itself and would be logged at every Sync. A
        // good value in between does not reset this: -1, 2, -1 logs once.
        _refusedMassBits = std::bit_cast<uint32_t>(mass);
        log::Warning("Rigidbody on \"" + object().name() + "\": mass " + std::to_string(mass) +
                     " refused; it keeps " + std::to_string(_appliedMass));
    }
    _body->setDamping(Fraction(drag), Fraction(angularDrag));
    // Bullet multiplies this acceleration by the mass when it is set, so it has to follow any mass
    // change above.
    _body->setGravity(useGravity ? ToBt(_world->gravity()) : btVector3(0, 0, 0));
    _body->setCcdMotionThreshold(NonNegative(ccdMotionThreshold));
    _body->setCcdSweptSphereRadius(NonNegative(ccdSweptSphereRadius));
    _body->setRestitution(_shape->material.bounciness);
    _body->setFriction(_shape->material.friction);
    if (!_joinedKinematic) {
        // The state is touched only when it disagrees with canSleep; forcing it every time would
        // keep waking a resting body.
        const int state = _body->getActivationState();
        if (!canSleep && state != DISABLE_DEACTIVATION) {
            _body->forceActivationState(DISABLE_DEACTIVATION);
        } else if (canSleep && state == DISABLE_DEACTIVATION) {
            // Forced, because setActivationState cannot leave DISABLE_DEACTIVATION.
            _body->forceActivationState(ACTIVE_TAG);
        }
    }
}

void Rigidbody::ApplyPending() {
    if (dynamicInWorld()) {
        const bool any = _force != glm::vec3(0) || _impulse != glm::vec3(0) ||
                         _torque != glm::vec3(0) || _torqueImpulse != glm::vec3(0);
        // Sums of zero do not wake the body, so adding a zero force every step still lets it
        // sleep.
        if (any) {
            _body->applyCentralForce(ToBt(_force));
            _body->applyCentralImpulse(ToBt(_impulse));
            _body->applyTorque(ToBt(_torque));
            _body->applyTorqueImpulse(ToBt(_torqueImpulse));
            _body->activate(true);
        }
    }
    // Cleared for kinematic and absent bodies too, or forces gathered meanwhile would all act at
    // once when the body turned dynamic.
    _force = _impulse = _torque = _torqueImpulse = glm::vec3(0);
}

void Rigidbody::WriteBack() {
    if (!_inWorld) return;
    if (_joinedKinematic) {
        if (_movePosition) transform().SetPosition(*_movePosition);
        if (_moveRotation) transform().SetRotation(*_moveRotation);
        _movePosition.reset();
        _moveRotation.reset();
        return;
    }
    const btTransform& pose = _body->getWorldTransform();
    const glm::quat rotation = ToGlm(pose.getRotation());
    transform().SetRotation(rotation);
    // Undoes the centre offset: a body at (5, 2, 0) with center (0, 1, 0), scale 2 and no rotation
    // puts the object at (5, 0, 0).
    transform().SetPosition(ToGlm(pose.getOrigin()) - rotation * (_scale * _shape->center));
    // Read back what the transform holds, so only a change by game code counts as a move.
    glm::vec3 scale;
    _shape->ReadPose(*_written, scale);
}

void Rigidbody::LeaveWorld(bool forget) {
    if (!_inWorld) return;
    _world->Remove(_body.get(), forget);
    _inWorld = false;
}

void Rigidbody::DropShape() {
    LeaveWorld(true);
    // Both ends of the link are cleared, so the collider keeps no pointer to a body being
    // destroyed.
    if (_shape) _shape->_body = nullptr;
    _shape = nullptr;
}

}  // namespace engine
