// The touch loop of the match controller: one touch sampled frame by frame until it ends as
// a tap, a dribble, a cancelled swipe or a shot.
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input.h"
#include "engine/time.h"
#include "match/ball.h"
#include "match/direction_sets.h"
#include "match/game.h"
#include "match/geom.h"
#include "match/goal.h"

namespace {

// A swipe shorter than this on the swipe planes is no shot.
constexpr float kShotMinDistance = 0.4f;
// The first move longer than this fixes the dribbling direction.
constexpr float kDribbleMinDistance = 0.1f;
// A first move this close to sideways goes exactly sideways.
constexpr float kDribbleSnapAngle = 15;
// A shot swipe held longer than this ends itself.
constexpr float kShotHoldLimit = 1.0f;
// How far a shot may be aimed beyond either post.
constexpr float kGoalLineMargin = 5;
// The bend of a swipe below this is noise.
constexpr float kMinBendRadius = 0.1f;
// A release closer than this to the touch start is a tap.
constexpr float kTapTolerance = 0.00001f;

glm::vec3 PointerScreenPosition() {
    return glm::vec3(engine::Input::pointerPosition(), 0);
}

// The first move straight to either side becomes exactly that side, on the ground.
glm::vec3 SnapSideways(const glm::vec3& direction) {
    const glm::vec2 ground = Geom::Normalize(Geom::V2(direction));
    if (ground == glm::vec2(0)) return direction;
    for (const glm::vec2& side : {Vector::attack.left, Vector::attack.right}) {
        if (Geom::DirectionsAngle(ground, side) < kDribbleSnapAngle) return Geom::V3(side, 0);
    }
    return direction;
}

}  // namespace

void Game::ResetInput() {
    _touchTime = 0;
    _isTouchStart = false;
    _touchTimeOk = false;
    _isShotStart = false;
}

void Game::InputLoop() {
    const Ball* currentBall = ball();
    if (!currentBall) return;
    // The path's own points, not the pointer's last position: a quick flick that went down
    // and up within one frame still starts on the ball.
    for (const engine::PointerSample& sample : engine::Input::pointerPath()) {
        const glm::vec3 at(sample.position, 0);
        if (sample.type == engine::PointerSample::Type::Down) {
            if (!_isTouchStart) BeginTouch(at, *currentBall);
        } else if (_isTouchStart) {
            if (sample.type == engine::PointerSample::Type::Move) {
                ContinueTouch(at);
            } else {
                EndTouch(at, *currentBall);
            }
        }
    }
    const glm::vec3 pointer = PointerScreenPosition();
    // A finger already down when the touch loop began, or still down after a swipe that ended
    // itself, starts a touch where it is.
    if (!_isTouchStart && engine::Input::GetPointer() && !engine::Input::GetPointerDown())
        BeginTouch(pointer, *currentBall);
    if (_isTouchStart && _touchTimeOk) EndTouch(pointer, *currentBall);
    // A shot swipe still held after the limit ends on the next frame as if released.
    if (_isTouchStart && _isShotStart && !_touchTimeOk) {
        if (_touchTime > kShotHoldLimit) _touchTimeOk = true;
        _touchTime += engine::Time::deltaTime();
    }
}

void Game::BeginTouch(const glm::vec3& pointer, const Ball& currentBall) {
    _touchTime = 0;
    _targetHeight = 0;
    _isTouchStart = true;
    _touchTimeOk = false;
    _isShotStart = false;
    _yDistance = 0;
    _shotDirection = glm::vec3(0);
    _dribblingDirection = glm::vec3(0);
    _screenStartPos = _screenLastPos = pointer;
    _bezierPoints.clear();
    _bezierInfo = BezierInfo{};
    _isBallTouch = currentBall.Raycast(glm::vec2(pointer), ballHitRadius);
    if (_isBallTouch) bezierPlane = CreateBezierPlane();
    OnTouchStart(_isBallTouch ? BallTouchAction::touch : BallTouchAction::none);
}

void Game::ContinueTouch(const glm::vec3& pointer) {
    BallTouchAction action = BallTouchAction::none;
    const glm::vec3 s = ScreenToWorldPoint(_screenStartPos);
    const glm::vec3 p = ScreenToWorldPoint(pointer);
    if (_dribblingDirection == glm::vec3(0) && glm::distance(s, p) > kDribbleMinDistance) {
        _dribblingDirection = SnapSideways(Geom::Normalize(p - s));
        action = BallTouchAction::dribbling;
    }
    if (_isBallTouch && _screenLastPos != pointer) {
        if (!_isShotStart && IsShootStart(s, p, kShotMinDistance)) {
            _isShotStart = true;
            action = BallTouchAction::startShooting;
        }
        glm::vec3 sample;
        Geom::ScreenToPlanePoint(glm::vec2(pointer), bezierPlane.plane, sample);
        _bezierPoints.push_back(sample);
        _screenLastPos = pointer;
    }
    OnTouchContinue(action, _dribblingDirection);
}

void Game::EndTouch(const glm::vec3& pointer, const Ball& currentBall) {
    const glm::vec3 s = ScreenToWorldPoint(_screenStartPos);
    const glm::vec3 e = ScreenToWorldPoint(pointer);
    _isTouchStart = false;
    ShootoutInfo info;
    BallTouchAction action = BallTouchAction::none;
    if (_isBallTouch && _isShotStart && IsShootStart(s, e, kShotMinDistance)) {
        _targetHeight = e.y;
        _shotDirection = Geom::Normalize(e - currentBall.position());
        _yDistance = std::abs(_screenStartPos.y - pointer.y);
        _bezierInfo = CreateBezierInfo(_bezierPoints, kMinBendRadius);
        info = PrepareAndCreateShootoutInfo();
        DrawShootoutPoints(info, pointColor);
        action = BallTouchAction::shooting;
    } else if (glm::distance(pointer, _screenStartPos) < kTapTolerance) {
        action = BallTouchAction::stop;
    }
    OnTouchEnd(action, info);
}

glm::vec3 Game::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    const glm::vec2 screen(screenPoint);
    glm::vec3 point;
    Geom::ScreenToPlanePoint(screen, horizonPlane.plane, point);
    // Below the goal-line plane's height the pointer means a spot on the ground.
    if (point.y < horizonPlane.position.y) {
        if (Geom::ScreenToPlanePoint(screen, groundPlane.plane, point))
            point.y = groundPlane.position.y;
    }
    return point;
}

bool Game::IsShootStart(const glm::vec3& moveStart, const glm::vec3& moveEnd,
                        float minDistance) const {
    if (glm::distance(moveStart, moveEnd) <= minDistance) return false;
    const Ball* currentBall = ball();
    const Goal* currentGoal = goal();
    if (!currentBall || !currentGoal) return false;
    const glm::vec2 from = currentBall->position2d();
    const glm::vec2 to = Geom::V2(moveEnd);
    const glm::vec2 direction = Geom::Normalize(to - from);
    if (direction == glm::vec2(0)) return false;
    if (Geom::DirectionsAngle(direction, Vector::attack.forward) >= 90) return false;
    glm::vec2 crossing;
    if (!Geom::SegmentSegmentClosest(from, to, currentGoal->left, currentGoal->right, true,
                                     crossing))
        return false;
    return Geom::ClosestPointOnSegment(
        crossing, currentGoal->left + Vector::defence.left * kGoalLineMargin,
        currentGoal->right + Vector::defence.right * kGoalLineMargin);
}
