#pragma once
// Position, rotation and scale of an object, relative to its parent.
// Axes: +x right, +y up, +z forward. Euler angles are degrees, applied z, then x, then y,
// and read back in [0, 360).

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/time.h"

namespace engine {

class Object;

class Transform {
  public:
    explicit Transform(Object& owner) : _owner(owner), _changedTick(Time::frameCount()) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& owner() const { return _owner; }

    const glm::vec3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position) {
        KeepPrevious();
        _localPosition = position;
        Moved();
    }
    const glm::quat& localRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& localScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale) {
        KeepPrevious();
        _localScale = scale;
        Moved();
    }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    // Turns so that forward points at the target, keeping the top towards worldUp.
    // A target at the object's own position leaves the rotation as it is.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    // Kept until any transform moves or is parented anew: the physics reads the world poses of
    // many parts of the same bodies each step.
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }

    // The world matrix to draw with. Logic moves things once per tick; a frame drawn between
    // two ticks blends each pose that changed in the last one from where it was before, by
    // Time::renderBlend, so motion stays smooth at any display rate.
    glm::mat4 renderToWorld() const;

    // Every world pose may have changed (a parent changed).
    static void Moved() { ++_generation; }

  private:
    const Transform* ParentTransform() const;
    glm::mat4 LocalMatrix(float blend) const;
    // Before the first change of a tick: the pose the tick started from.
    void KeepPrevious() {
        // An object made in this tick has no earlier pose to come from: it starts with this one.
        if (_changedTick == Time::frameCount()) return;
        _blendFrom = true;
        _changedTick = Time::frameCount();
        _previousPosition = _localPosition;
        _previousRotation = _localRotation;
        _previousScale = _localScale;
    }

    Object& _owner;
    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1};
    mutable glm::mat4 _world{1};
    mutable uint64_t _worldGeneration = 0;
    static inline uint64_t _generation = 1;

    // The tick of the last change, and the pose before that tick's first change.
    int64_t _changedTick;
    bool _blendFrom = false;
    glm::vec3 _previousPosition{0};
    glm::quat _previousRotation{1, 0, 0, 0};
    glm::vec3 _previousScale{1};
    mutable glm::mat4 _render{1};
    mutable uint64_t _renderGeneration = 0;
    mutable int64_t _renderTick = -2;
    mutable float _renderBlend = -1;
    mutable bool _renderBlended = false;
};

// Degrees, z then x then y, as the transform uses them.
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& rotation);

}  // namespace engine
