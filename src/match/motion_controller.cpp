/*
 * Moves a body over the ground in frame-sized steps. SetupMotor has to come before Go, which turns
 * its ratios into speed limits from the full speed set at that moment. Each MotionLoop then speeds
 * up, or slows near the target, until it arrives within 0.2 and stops; after that it does nothing
 * until the next Go.
 */
#include "match/motion_controller.h"

#include <algorithm>

#include "engine/time.h"
#include "match/geom.h"

namespace {

constexpr float kArrivalDistance = 0.2f;
constexpr float kKeepSpeed = -1;

}  // namespace

void MotionController::SetupMotor(float fullVel, float acceleration, float deceleration) {
    _fullVel = fullVel;
    _acceleration = acceleration;
    _deceleration = deceleration;
}

void MotionController::Go(const glm::vec2& target, float slowDistance, float minVelRatio,
                          float maxVelRatio, float firstVelRatio) {
    _goTarget = target;
    _isMoving = true;
    _maxVelLimit = _fullVel * maxVelRatio;
    _minVelLimit = _fullVel * minVelRatio;
    _slowDistance = slowDistance;
    _goDirection = Geom::Normalize(target - position2d());
    // An exact comparison is enough because callers pass the literal -1; 0 starts from rest.
    if (firstVelRatio != kKeepSpeed) _deltaVel = _fullVel * firstVelRatio;
}

void MotionController::MotionLoop() {
    if (!_isMoving) return;
    const glm::vec2 reference = pivotObj ? pivotPosition2d() : position2d();
    const float d = glm::distance(_goTarget, reference);
    if (d <= kArrivalDistance) {
        Stop();
        return;
    }
    // From the origin even with a pivot: the body turns and travels as a whole.
    _goDirection = Geom::Normalize(_goTarget - position2d());
    const float dt = engine::Time::deltaTime();
    if (d > _slowDistance) {
        _deltaVel = std::min(_maxVelLimit, _deltaVel + _acceleration * dt);
    } else {
        // The floor keeps the body from stalling short of the target: with full speed 3 and ratio
        // 0.5 it never slows below 1.5 here.
        _deltaVel = std::max(_minVelLimit, _deltaVel - _deceleration * dt);
    }
    if (pivotObj) {
        SetPositionAsPivot(_deltaVel * dt);
    } else {
        SetPosition2d(position2d() + _goDirection * _deltaVel * dt);
    }
}

void MotionController::SetPositionAsPivot(float moveDistance) {
    const glm::vec2 p = pivotPosition2d();
    const glm::vec2 o = position2d();
    _mbPosition = Geom::MovePoint(p, _goTarget, moveDistance);
    _mbLastDirection = Geom::Normalize(p - o);
    _mbDistance = glm::distance(p, o);
    // Puts the origin back at its old offset from the pivot's new place, so the pivot advances
    // while the body keeps its shape and heading.
    SetPosition2d(_mbPosition - _mbLastDirection * _mbDistance);
}

void MotionController::Stop() {
    _deltaVel = 0;
    _isMoving = false;
}

glm::vec2 MotionController::pivotPosition2d() const {
    if (!pivotObj) return position2d();
    const glm::vec3 p = pivotObj->position();
    return {p.x, p.z};
}
