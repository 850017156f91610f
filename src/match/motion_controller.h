#pragma once
// A small ground motor: drives the object (or a point of its body) towards a target with
// acceleration, a slowing zone near the target and deceleration. The owner steps it.

#include <glm/glm.hpp>

#include "match/base_object.h"

class MotionController : public BaseObject {
  public:
    // A point of the body (a player's hips) that must reach the target instead of the origin.
    engine::Transform* pivotObj = nullptr;

    void SetupMotor(float fullVel, float acceleration, float deceleration);
    // firstVelRatio -1 keeps the current speed, so a move can continue a run.
    void Go(const glm::vec2& target, float slowDistance, float minVelRatio, float maxVelRatio,
            float firstVelRatio);
    // One step over the frame time; call once per frame or physics step.
    void MotionLoop();
    // Shifts the body so that the pivot advances moveDistance towards the target.
    void SetPositionAsPivot(float moveDistance);
    void Stop();

    bool isMoving() const { return _isMoving; }
    const glm::vec2& goPoint() const { return _goTarget; }
    const glm::vec2& goDirection() const { return _goDirection; }
    float speed() const { return _deltaVel; }
    void SetSpeed(float value) { _deltaVel = value; }
    float maxSpeed() const { return _fullVel; }
    glm::vec2 pivotPosition2d() const;

  private:
    float _fullVel = 0;
    float _acceleration = 0;
    float _deceleration = 0;
    float _mbDistance = 0;
    glm::vec2 _mbPosition{0};
    glm::vec2 _mbLastDirection{0};
    bool _isMoving = false;
    glm::vec2 _goTarget{0};
    glm::vec2 _goDirection{0};
    float _deltaVel = 0;
    float _maxVelLimit = 0;
    float _minVelLimit = 0;
    float _slowDistance = 0;
};
