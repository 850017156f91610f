/*
 * Holds a pose relative to the parent and derives world values by walking up the owner's parents.
 * Setters here call KeepPrevious while the fields still hold the old pose, then write, then call
 * Moved; world setters first convert into the parent's space. World matrices are cached against
 * _generation, while world rotations are multiplied up the chain on each call. Drawing uses
 * renderToWorld, which blends from the previous pose; the other world queries give the current
 * one.
 */
#include "engine/transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/object.h"

namespace engine {
namespace {

// Brings an angle into [0, 360): -90 gives 270, 720 gives 0.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // fmod of a value just below zero can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

// Turns about z first, then x, then y. QuatToEuler takes apart this same order, so the two must
// change together.
glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(const glm::quat& rotation) {
    // m = Ry * Rx * Rz; glm is column-major, so m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[2][1] is -sin(x): a turn of 30 degrees about x gives -0.5. Rounding can push it just past
    // 1, where asin would return NaN.
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
        // With x at 90 the matrix depends only on y - z, so (90, 50, 20) comes back as (90, 30,
        // 0), the same rotation.
        z = 0;
    }
    const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {Wrap360(d.x), Wrap360(d.y), Wrap360(d.z)};
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    KeepPrevious();
    _localRotation = glm::normalize(rotation);
    Moved();
}

glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(_localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    KeepPrevious();
    _localRotation = EulerToQuat(degrees);
    Moved();
}

const Transform* Transform::ParentTransform() const {
    const Object* parent = _owner.parent();
    return parent ? &parent->transform() : nullptr;
}

glm::mat4 Transform::LocalMatrix(float blend) const {
    glm::vec3 position = _localPosition;
    glm::quat rotation = _localRotation;
    glm::vec3 scale = _localScale;
    if (blend < 1) {
        position = glm::mix(_previousPosition, position, blend);
        rotation = glm::slerp(_previousRotation, rotation, blend);
        scale = glm::mix(_previousScale, scale, blend);
    }
    return glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation) *
           glm::scale(glm::mat4(1), scale);
}

glm::mat4 Transform::localToWorld() const {
    if (_worldGeneration == _generation) return _world;
    const glm::mat4 local = LocalMatrix(1);
    const Transform* parent = ParentTransform();
    _world = parent ? parent->localToWorld() * local : local;
    _worldGeneration = _generation;
    return _world;
}

glm::mat4 Transform::renderToWorld() const {
    const float blend = Time::renderBlend();
    if (blend >= 1) return localToWorld();
    // The result depends on the pose, the tick and the blend, so all three must match before the
    // cached matrix is reused.
    if (_renderGeneration == _generation && _renderTick == Time::frameCount() &&
        _renderBlend == blend)
        return _render;
    // A pose last changed in an earlier tick is at rest and is drawn as it stands.
    const bool own = _blendFrom && _changedTick == Time::frameCount();
    const Transform* parent = ParentTransform();
    const glm::mat4 parentWorld = parent ? parent->renderToWorld() : glm::mat4(1);
    // The parent's flag is current because its renderToWorld ran just above. A child that did not
    // move itself still follows a blended parent, or it would be drawn ahead of it.
    _renderBlended = own || (parent && parent->_renderBlended);
    _render = !_renderBlended ? localToWorld() : parentWorld * LocalMatrix(own ? blend : 1);
    _renderGeneration = _generation;
    _renderTick = Time::frameCount();
    _renderBlend = blend;
    return _render;
}

glm::vec3 Transform::position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = ParentTransform();
    KeepPrevious();
    _localPosition = parent ? parent->InverseTransformPoint(position) : position;
    Moved();
}

glm::quat Transform::rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = ParentTransform();
    // World is parent times local, so the parent's turn is undone on the left.
    const glm::quat local = parent ? glm::inverse(parent->rotation()) * rotation : rotation;
    KeepPrevious();
    _localRotation = glm::normalize(local);
    Moved();
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - position();
    // A target closer than 1e-6 gives no usable direction, and normalising a zero vector would
    // give NaN, so the rotation stays.
    if (glm::dot(direction, direction) < 1e-12f) return;
    const glm::vec3 f = glm::normalize(direction);
    glm::vec3 r = glm::cross(worldUp, f);
    // Looking along worldUp: any right will do, pick one that keeps the basis valid.
    if (glm::dot(r, r) < 1e-12f)
        r = glm::cross(glm::abs(f.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), f);
    r = glm::normalize(r);
    // This order gives a basis whose z column is forward: f (0, 0, 1) and r (1, 0, 0) give u (0,
    // 1, 0).
    const glm::vec3 u = glm::cross(f, r);
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1));
}

// Uses the rotation alone, so position and scale have no effect and the length is kept.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return rotation() * local;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

}  // namespace engine
