/*
 * Moves the match camera in one of two ways and keeps it turned to a look target. The StartMoving
 * overloads end in one that sets up a glide to a fixed point, slowing as it nears;
 * StartTraceMoving follows a transform at a set offset instead. FixedUpdate picks the step by
 * whether _targetObj is set, so the two kinds never run together. Numbered points come from the
 * scene object found in Initialize, so calls that take an id need it to have run first.
 */
#include "match/camera_controller.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "match/camera_points.h"
#include "match/geom.h"

CameraController* CameraController::current = nullptr;

namespace {

constexpr float kPointGlideSpeed = 4;
constexpr float kGlideArrival = 0.1f;
constexpr float kMinSpeedRatio = 0.1f;
constexpr float kTrailSlowDistance = 1.5f;
constexpr float kTrailArrival = 0.2f;
// The set pieces' fields of view frame the goal on a landscape screen; a portrait or narrow
// one sees as wide and more above and below.
constexpr float kFramedAspect = 16.0f / 9.0f;

}  // namespace

void CameraController::Awake() {
    current = this;
    cam = GetComponent<engine::Camera>();
    if (cam) cam->designAspect = kFramedAspect;
    SetPosition(glm::vec3(0));
    SetLookDirection({0, 1, 0});
}

void CameraController::OnDestroy() {
    // A later camera may have taken over already; its claim must stand.
    if (current == this) current = nullptr;
}

void CameraController::Initialize() {
    BaseObject::Initialize();
    current = this;
    _points = engine::Scenes::Find("camera points");
    if (!_points) {
        engine::log::Warning("CameraController: no \"camera points\" in the scene");
        return;
    }
    // The points are markers for placing the camera, never shown.
    for (engine::Renderable* r : _points->GetComponentsInChildren<engine::Renderable>())
        r->enabled = false;
}

glm::vec3 CameraController::GetPoint(int id) const {
    engine::Object* point = _points ? _points->FindChild(CameraPointName(id)) : nullptr;
    if (!point) {
        engine::log::Warning("CameraController: no camera point " + std::to_string(id));
        // With no such point the camera's own position is returned, so a glide there ends where it
        // began.
        return position();
    }
    return point->transform().position();
}

void CameraController::SetPoint(int id) {
    _currentPointId = id;
    SetPosition(GetPoint(id));
}

void CameraController::MoveNextPoint() {
    StartMoving(_currentPointId + 1, kPointGlideSpeed);
}

void CameraController::StartMoving(const glm::vec3& startPosition, const glm::vec3& stopPosition,
                                   float speed) {
    SetPosition(startPosition);
    // Clears any trail, or FixedUpdate would go on following the old target.
    _targetObj = nullptr;
    _speed = speed;
    _targetPosition = stopPosition;
    // The full length is fixed here, as GlideStep scales its speed by the share still to go.
    _targetDistance = glm::distance(startPosition, stopPosition);
    _isMoving = true;
}

void CameraController::StartMoving(const glm::vec3& stopPosition, float speed) {
    StartMoving(position(), stopPosition, speed);
}

void CameraController::StartMoving(const glm::vec2& stopPosition, float speed) {
    StartMoving(Geom::V3(stopPosition, height()), speed);
}

void CameraController::StartMoving(int stopPoint, float speed) {
    _currentPointId = stopPoint;
    StartMoving(GetPoint(stopPoint), speed);
}

void CameraController::StartMoving(int startPoint, int stopPoint, float speed) {
    // Placed first, because the next call glides from the camera's present position.
    SetPoint(startPoint);
    StartMoving(stopPoint, speed);
}

void CameraController::StartTraceMoving(engine::Transform* targetObj, float vel,
                                        const glm::vec2& direction, float distance) {
    if (!targetObj) {
        engine::log::Warning("CameraController: nothing to trail");
        return;
    }
    // Only the pointer is kept and it is read on each step, so the transform must outlive the
    // trail, or Stop must come first.
    _targetObj = targetObj;
    _speed = vel;
    _direction = Geom::Normalize(direction);
    _distance = distance;
    _isMoving = true;
}

void CameraController::Stop() {
    _isMoving = false;
    _targetObj = nullptr;
}

void CameraController::SetLookTarget(const glm::vec3& target) {
    _lookTarget = target;
    LookAtTarget();
}

void CameraController::SetLookTarget(const glm::vec2& target) {
    SetLookTarget(glm::vec3(target.x, 0, target.y));
}

void CameraController::SetFOV(float value) {
    if (cam) cam->fieldOfView = value;
}

glm::vec3 CameraController::GetNearPoint(const glm::vec3& target, int id1, int id2) const {
    const glm::vec3 p1 = GetPoint(id1), p2 = GetPoint(id2);
    return glm::distance(p1, target) < glm::distance(p2, target) ? p1 : p2;
}

glm::vec3 CameraController::GetFarPoint(const glm::vec3& target, int id1, int id2) const {
    const glm::vec3 p1 = GetPoint(id1), p2 = GetPoint(id2);
    return glm::distance(p1, target) > glm::distance(p2, target) ? p1 : p2;
}

void CameraController::FixedUpdate() {
    if (!_isMoving) return;
    const float dt = engine::Time::deltaTime();
    if (_targetObj) {
        TrailStep(dt);
    } else {
        GlideStep(dt);
    }
    LookAtTarget();
}

void CameraController::GlideStep(float dt) {
    const float d = glm::distance(position(), _targetPosition);
    // Judged before the move, so the step that finds the camera within 0.1 is still taken.
    _isMoving = d > kGlideArrival;
    // Speed falls with the distance left: a glide of 10 at speed 4 runs at 2 halfway, and over the
    // last 1 at the floor of 0.4, without which the end would drag.
    const float floor = _speed * kMinSpeedRatio;
    // A glide of length 0 has no proportion to keep: it moves at the floor speed.
    const float speed = _targetDistance > 0 ? std::max(d * _speed / _targetDistance, floor) : floor;
    // Never past the end: the last step lands on it.
    SetPosition(Geom::MovePoint(position(), _targetPosition, std::min(speed * dt, d)));
}

void CameraController::TrailStep(float dt) {
    const glm::vec2 goal = Geom::V2(_targetObj->position()) + _direction * _distance;
    const float d = glm::distance(position2d(), goal);
    // Full speed from 1.5 away, less when closer: at speed 4, being 0.75 away gives 2, and the
    // floor is 0.4. _isMoving stays set, so the trail goes on until Stop or StartMoving.
    const float speed =
        std::min(std::max(d * _speed / kTrailSlowDistance, _speed * kMinSpeedRatio), _speed);
    // Within 0.2 the camera holds still, so small shifts of the target do not jog it.
    if (d > kTrailArrival)
        SetPosition2d(Geom::MovePoint(position2d(), goal, std::min(speed * dt, d)));
}

void CameraController::LookAtTarget() {
    // Zero means no target, and the facing is then left alone.
    if (_lookTarget != glm::vec3(0)) LookAt(_lookTarget);
}
