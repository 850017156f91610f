#include "engine/physics/collider.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// Below this a scaled object has no volume left to collide with.
constexpr float kMinScale = 1e-6f;
// Rays longer than this are cut; Bullet works in single precision.
constexpr float kMaxRayLength = 1e5f;

// Relative difference of dimensions that still fits the shape built. A world scale read from
// animated bones moves in its last bits from step to step; rebuilding for that would take the
// body out of the world and back at nearly every step, forgetting its touches.
constexpr float kShapeTolerance = 1e-5f;

bool CloseEnough(const glm::vec3& a, const glm::vec3& b) {
    // The same bits, non-finite ones included, are the same dimensions.
    if (std::memcmp(&a, &b, sizeof a) == 0) return true;
    for (int i = 0; i < 3; ++i) {
        if (!(std::abs(a[i] - b[i]) <=
              kShapeTolerance * std::max(std::abs(a[i]), std::abs(b[i])))) {
            return false;
        }
    }
    return true;
}

}  // namespace

Collider::Collider()
    : _own(std::make_unique<btRigidBody>(
          btRigidBody::btRigidBodyConstructionInfo(0, nullptr, nullptr))) {
    _own->setUserPointer(this);
}

Collider::~Collider() {
    Unregister();
}

void Collider::Awake() {
    _world = &PhysicsWorld::Join(scene());
    _world->Register(this);
}

void Collider::OnDestroy() {
    Unregister();
}

void Collider::Unregister() {
    if (!_world) return;
    LeaveWorld();
    if (_body) _body->DropShape();
    PhysicsWorld* world = _world;
    _world = nullptr;
    world->Unregister(this);
}

bool Collider::ReadPose(btTransform& pose, glm::vec3& scale) const {
    const glm::mat4 m = transform().localToWorld();
    const glm::mat3 basis(m);
    scale = {glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2])};
    if (!IsFinite(scale) || scale.x < kMinScale || scale.y < kMinScale || scale.z < kMinScale) {
        return false;
    }
    const glm::quat rotation = glm::normalize(
        glm::quat_cast(glm::mat3(basis[0] / scale.x, basis[1] / scale.y, basis[2] / scale.z)));
    const glm::vec3 origin = glm::vec3(m[3]) + basis * center;
    if (!IsFinite(origin) || !std::isfinite(rotation.w)) return false;
    pose.setOrigin(ToBt(origin));
    pose.setRotation(ToBt(rotation));
    return true;
}

bool Collider::ShapeOutdated(const glm::vec3& scale) const {
    return !CloseEnough(Dimensions(scale), _dimensions);
}

void Collider::RebuildShape(const glm::vec3& scale) {
    _dimensions = Dimensions(scale);
    _shape = MakeShape(_dimensions);
    if (!_shape) {
        log::Warning("Collider on \"" + name() + "\" has no valid size; it collides with nothing");
    }
}

bool Collider::PartOfBody() const {
    if (isTrigger) return false;
    const Rigidbody* body = GetComponent<Rigidbody>();
    return body && body->isActiveAndEnabled();
}

void Collider::SyncOwnBody() {
    btTransform pose;
    glm::vec3 scale;
    const bool wanted = isActiveAndEnabled() && !PartOfBody() && ReadPose(pose, scale);
    if (wanted && ShapeOutdated(scale)) {
        LeaveWorld();
        RebuildShape(scale);
    }
    if (!wanted || !_shape) {
        LeaveWorld();
        return;
    }
    int flags = _own->getCollisionFlags();
    flags = isTrigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                      : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    _own->setCollisionFlags(flags);
    _own->setRestitution(material.bounciness);
    _own->setFriction(material.friction);
    if (!_inWorld) {
        _own->setCollisionShape(_shape.get());
        _own->setWorldTransform(pose);
        _own->setInterpolationWorldTransform(pose);
        _own->setCollisionFlags(_own->getCollisionFlags() &
                                ~btCollisionObject::CF_KINEMATIC_OBJECT);
        _kinematic = false;
        _world->Add(_own.get());
        _inWorld = true;
        return;
    }
    if (_own->getWorldTransform() == pose) return;
    if (!_kinematic) {
        // Moved by game code: from now on the solver sees its velocity and it pushes.
        _kinematic = true;
        _own->setCollisionFlags(_own->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        _own->forceActivationState(DISABLE_DEACTIVATION);
    }
    _own->setWorldTransform(pose);
}

void Collider::LeaveWorld() {
    if (!_inWorld) return;
    _world->Remove(_own.get(), true);
    _inWorld = false;
}

Bounds Collider::bounds() const {
    btTransform pose;
    glm::vec3 scale;
    if (!ReadPose(pose, scale)) {
        const glm::vec3 at = transform().position();
        return {at, at};
    }
    std::unique_ptr<btCollisionShape> fresh;
    const btCollisionShape* shape = _shape.get();
    if (ShapeOutdated(scale)) {
        fresh = MakeShape(Dimensions(scale));
        shape = fresh.get();
    }
    if (!shape) return {ToGlm(pose.getOrigin()), ToGlm(pose.getOrigin())};
    btVector3 min;
    btVector3 max;
    shape->getAabb(pose, min, max);
    return {ToGlm(min), ToGlm(max)};
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (!isActiveAndEnabled() || !IsFinite(ray.origin) || !IsFinite(ray.direction) ||
        !(maxDistance > 0) || glm::dot(ray.direction, ray.direction) < 1e-12f) {
        return false;
    }
    btTransform pose;
    glm::vec3 scale;
    if (!ReadPose(pose, scale)) return false;
    std::unique_ptr<btCollisionShape> fresh;
    btCollisionShape* shape = _shape.get();
    if (ShapeOutdated(scale)) {
        fresh = MakeShape(Dimensions(scale));
        shape = fresh.get();
    }
    if (!shape) return false;

    const float length = std::min(maxDistance, kMaxRayLength);
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + glm::normalize(ray.direction) * length);
    // The callback turns normals to world space with the object's transform.
    btCollisionObject probe;
    probe.setCollisionShape(shape);
    probe.setWorldTransform(pose);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    // GJK lands on the surface; the default caster stops up to a margin short of small boxes.
    result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &probe, shape,
                                    pose, result);
    if (!result.hasHit()) return false;
    hit.collider = const_cast<Collider*>(this);
    hit.point = ToGlm(result.m_hitPointWorld);
    hit.normal = ToGlm(result.m_hitNormalWorld.normalized());
    hit.distance = result.m_closestHitFraction * length;
    return true;
}

}  // namespace engine
