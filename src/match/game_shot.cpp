// Shot construction: a finished swipe's length, height and bend become a five-point path from
// the ball to the goal line and a launch speed.
#include <algorithm>
#include <cmath>
#include <sstream>

#include <glm/geometric.hpp>

#include "data/pitch.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "match/ball.h"
#include "match/camera_controller.h"
#include "match/game.h"
#include "match/geom.h"
#include "match/goal.h"

namespace {

// The crossbar line the shot logic aims against.
constexpr float kCrossbarHeight = Pitch::kShotBarHeight;
// A swipe bending more than this is a curved shot.
constexpr float kCurvedRadius = 0.2f;
// End points lower than this bend by exactly kLowBend.
constexpr float kLowEndHeight = 0.5f;
constexpr float kLowBend = 0.5f;
// Penalties bend at most kPenaltyBend once the radius exceeds it; elsewhere at most kMaxBend.
constexpr float kPenaltyBend = 0.5f;
constexpr float kMaxBend = 1.0f;
// Above this end height a shot is high and the ball follows the path's heights.
constexpr float kHighEndHeight = 0.8f;
// Ground targets of the challenge count when lower than this.
constexpr float kGroundTargetHeight = 1.0f;

struct Lift {
    float q1 = 0, m = 0, q3 = 0, end = 0;
};

// How a high shot's path is lifted (and its end lowered) in each mode.
Lift HighShotLift(GameMode mode) {
    switch (mode) {
        case GameMode::penalty:
            return {0, 0, 0, -0.3f};
        case GameMode::freeKick:
            return {0.6f, 1.2f, 0.6f, -0.5f};
        case GameMode::dribbling:
            return {0.5f, 1.0f, 0.5f, -0.5f};
        case GameMode::shootout:
            return {0.4f, 0.8f, 0.6f, -0.2f};
        case GameMode::none:
            break;
    }
    return {};
}

// A low shot rises a little early, except in penalties.
Lift LowShotLift(GameMode mode) {
    return mode == GameMode::penalty ? Lift{} : Lift{0.3f, 0, 0, 0};
}

float BendOf(const BezierInfo& bezier, float endHeight) {
    if (endHeight < kLowEndHeight) return kLowBend;
    if (bezier.radius > kPenaltyBend && Game::mode == GameMode::penalty) return kPenaltyBend;
    return std::min(bezier.radius, kMaxBend);
}

}  // namespace

Plane3D Game::CreateBezierPlane() const {
    const Ball* currentBall = ball();
    const Goal* currentGoal = goal();
    if (!currentBall || !currentGoal) return bezierPlane;
    const glm::vec3 b = currentBall->position();
    const glm::vec2 centre = currentGoal->center;
    // Towards the crossbar line over the goal centre, turned 90° about the world z axis.
    const glm::vec3 towardsBar(centre.x - b.x, kCrossbarHeight - b.y, 0);
    const glm::vec3 normal = Geom::Normalize(glm::vec3(-towardsBar.y, towardsBar.x, 0));
    return Plane3D(normal, {b.x, b.y, centre.y});
}

BezierInfo Game::CreateBezierInfo(std::span<const glm::vec3> points, float minRadius) const {
    if (points.size() < 3) return {};
    const glm::vec3 first = points.front(), last = points.back();
    if (glm::distance(first, last) < 1) return {};
    const glm::vec3 mid = (first + last) * 0.5f;
    const glm::vec3 near = Geom::GetNearPoint(mid, points);
    const int direction = Geom::GetTurnDirection(Geom::V2(last - first), Geom::V2(near - mid));
    const float radius = Geom::PointLineDist(near, first, last - first);
    return {radius > minRadius, radius, direction};
}

float Game::CalcHeight(float screenYDistance, bool curved) const {
    const CameraController* controller = cam();
    const engine::Camera* camera =
        controller && controller->cam ? controller->cam : engine::Camera::main();
    const Ball* currentBall = ball();
    const Goal* currentGoal = goal();
    constexpr float kMinHeight = 0.2f, kMaxHeight = 4;
    if (!camera || !currentBall || !currentGoal) return kMinHeight;
    const float b = camera->WorldToScreenPoint(currentBall->position()).y;
    const float g = camera->WorldToScreenPoint(Geom::V3(currentGoal->center, kCrossbarHeight)).y;
    // At least a pixel, so a camera that sees both at one height cannot divide by zero.
    const float barDistance = std::max(std::abs(b - g), 1.0f);
    const float k = curved ? 3.0f : 3.5f;
    return std::clamp(k * screenYDistance / barDistance, kMinHeight, kMaxHeight);
}

bool Game::ScanGroundTargets(const glm::vec2&, const glm::vec2&) const {
    return false;
}

ShootoutInfo Game::PrepareAndCreateShootoutInfo() {
    std::ostringstream line;
    line << "kuvvet : " << _yDistance << "  /  Egri mesafesi : " << _bezierInfo.radius;
    engine::log::Info(line.str());
    const Ball* currentBall = ball();
    const Goal* currentGoal = goal();
    if (!currentBall || !currentGoal) return {};
    const glm::vec2 start2d = currentBall->position2d();
    const glm::vec2 dir2d = Geom::V2(_shotDirection);
    glm::vec2 target2d;
    Geom::SegmentSegmentClosest(start2d, start2d + dir2d, currentGoal->left, currentGoal->right,
                                true, target2d);
    const bool curved = _bezierInfo.radius > kCurvedRadius || mode == GameMode::shootout;
    float height = CalcHeight(_yDistance, curved);
    if (mode == GameMode::shootout) {
        if (_targetHeight < kGroundTargetHeight && ScanGroundTargets(start2d, dir2d))
            height = _targetHeight;
        // The ball's centre, not its bottom, reaches the target's height.
        height -= Ball::radius;
    }
    return CreateShootoutInfo(_bezierInfo, currentBall->position(), Geom::V3(target2d, height),
                              maxShotSpeed);
}

ShootoutInfo Game::CreateShootoutInfo(const BezierInfo& bezier, const glm::vec3& startPoint,
                                      const glm::vec3& endPoint, float speed) {
    glm::vec3 m = (startPoint + endPoint) * 0.5f;
    glm::vec3 q1 = (startPoint + m) * 0.5f;
    glm::vec3 q3 = (m + endPoint) * 0.5f;
    glm::vec3 end = endPoint;
    if (bezier.active) {
        const float bend = BendOf(bezier, endPoint.y);
        const glm::vec2 side2d = Geom::RotateDirection(Geom::V2(endPoint - startPoint),
                                                       static_cast<float>(bezier.direction) * 90);
        const glm::vec3 side = Geom::V3(side2d, 0) * bend;
        q1 += side * 0.75f;
        m += side;
        q3 += side * 0.75f;
    }
    const bool high = endPoint.y > kHighEndHeight;
    const Lift lift = high ? HighShotLift(mode) : LowShotLift(mode);
    q1.y += lift.q1;
    m.y += lift.m;
    q3.y += lift.q3;
    end.y += lift.end;

    ShootoutInfo info{speed, {startPoint, q1, m, q3, end}, high};
    for (size_t i = 0; i < info.points.size(); ++i)
        TestObjPos(static_cast<int>(i) + 1, info.points[i]);
    return info;
}
