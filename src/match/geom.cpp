/*
 * Turns and measures ground-plane vectors and points for the rest of the geometry code, holding no
 * state, so each result depends on the arguments alone. Perpendiculars and turned directions go
 * through the value form of RotatePoint, and the pointer forms call their value forms, so a change
 * to a value form reaches both. Normalize is the shared guard against zero-length vectors, and the
 * moves and direction turns rely on it. Angles enter and leave in degrees and become radians only
 * around the trigonometric calls.
 */
#include "match/geom.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Geom {

float VectorLength(glm::vec2 v) {
    return glm::length(v);
}
float VectorLength(glm::vec3 v) {
    return glm::length(v);
}

// The lower bound is tested first, so it wins for a value below both if the bounds are crossed.
// NaN fails both tests and comes back unchanged.
float ClampValue(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

glm::vec2 Normalize(glm::vec2 v) {
    const float length = glm::length(v);
    // Dividing by a zero length would give NaN, which would spread into each position built from
    // the result.
    return length > 0.0f ? v / length : glm::vec2(0.0f);
}

void Normalize(glm::vec2* v) {
    *v = Normalize(*v);
}

glm::vec3 Normalize(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}

glm::vec2 V2(glm::vec3 p) {
    return {p.x, p.z};
}
glm::vec3 V3(glm::vec2 q, float y) {
    return {q.x, y, q.y};
}

// The distance isn't capped at stop: a longer one overshoots it and a negative one moves away from
// it. When start equals stop there is no direction, and start comes back.
glm::vec2 MovePoint(glm::vec2 start, glm::vec2 stop, float distance) {
    return start + Normalize(stop - start) * distance;
}

glm::vec3 MovePoint(glm::vec3 start, glm::vec3 stop, float distance) {
    return start + Normalize(stop - start) * distance;
}

glm::vec3 VectorCombine(glm::vec3 V1, glm::vec3 V2, float F1, float F2) {
    return V1 * F1 + V2 * F2;
}
glm::vec2 VectorCombine(glm::vec2 V1, glm::vec2 V2, float F1, float F2) {
    return V1 * F1 + V2 * F2;
}
glm::vec3 VectorCombine(glm::vec3 V1, glm::vec3 V2, float F2) {
    return V1 + V2 * F2;
}

float VectorDotProduct(glm::vec2 V1, glm::vec2 V2) {
    return glm::dot(V1, V2);
}
float VectorDotProduct(glm::vec3 V1, glm::vec3 V2) {
    return glm::dot(V1, V2);
}

// The result is a length along direction only when direction is a unit vector; otherwise it is
// scaled by direction's length.
float PointProject(glm::vec2 p, glm::vec2 origin, glm::vec2 direction) {
    return glm::dot(p - origin, direction);
}

glm::vec2 SegmentCentre(glm::vec2 p1, glm::vec2 p2) {
    return (p1 + p2) * 0.5f;
}
glm::vec3 SegmentCentre(glm::vec3 p1, glm::vec3 p2) {
    return (p1 + p2) * 0.5f;
}

float XDistance(glm::vec2 p1, glm::vec2 p2) {
    return std::abs(p1.x - p2.x);
}
float YDistance(glm::vec2 p1, glm::vec2 p2) {
    return std::abs(p1.y - p2.y);
}

bool IsBetween(float min, float max, float value) {
    return min < value && value < max;
}
bool Inside(float value, float min, float max) {
    return min <= value && value <= max;
}

glm::vec2 RotatePoint(glm::vec2 P, glm::vec2 Axis, float Angle) {
    const double radians = glm::radians(static_cast<double>(Angle));
    double c = std::cos(radians);
    double s = std::sin(radians);
    // Quarter turns are exact, so perpendiculars built from them carry no rounding.
    if (std::fmod(Angle, 90.0f) == 0.0f) {
        // The cosine of 90° comes out as a tiny non-zero number in floating point; rounding makes
        // it 0, so (1, 0) turns to exactly (0, 1).
        c = std::round(c);
        s = std::round(s);
    }
    const double x = P.x - Axis.x;
    const double y = P.y - Axis.y;
    return Axis + glm::vec2(static_cast<float>(x * c - y * s), static_cast<float>(x * s + y * c));
}

void RotatePoint(glm::vec2* P, glm::vec2 Axis, float Angle) {
    *P = RotatePoint(*P, Axis, Angle);
}

// The result has unit length whatever the length of D, so callers scale it themselves; a zero D
// stays zero.
glm::vec2 RotateDirection(glm::vec2 D, float Angle) {
    return Normalize(RotatePoint(D, glm::vec2(0.0f), Angle));
}

int GetTurnDirection(glm::vec2 direction, glm::vec2 targetDirection) {
    // Both turns have the same length, so the nearer one shows the side. For direction (1, 0) and
    // target (0, 2) the distances are 1 and 3, giving left. A target straight ahead or behind is
    // equally far from both and gives right.
    const glm::vec2 leftTurn = RotatePoint(direction, glm::vec2(0.0f), 90.0f);
    const glm::vec2 rightTurn = RotatePoint(direction, glm::vec2(0.0f), -90.0f);
    return glm::distance(targetDirection, leftTurn) < glm::distance(targetDirection, rightTurn)
               ? left
               : right;
}

float PointAngle(glm::vec2 P, glm::vec2 Axis) {
    const float angle = glm::degrees(std::atan2(P.y - Axis.y, P.x - Axis.x));
    // atan2 gives -180 for a negative zero y; the range is (-180, 180].
    return angle <= -180.0f ? 180.0f : angle;
}

float PointAngle360(glm::vec2 P, glm::vec2 Axis) {
    float angle = PointAngle(P, Axis);
    // Only negative angles move up a full turn: -90 becomes 270.
    if (angle < 0.0f) angle += 360.0f;
    // A tiny negative angle rounds up to 360 in float.
    return angle >= 360.0f ? 0.0f : angle;
}

float PointsAngle(glm::vec2 a, glm::vec2 b, glm::vec2 axis) {
    const float r = glm::distance(axis, a);
    // With a on the axis there is no angle to measure, and the division below would be by zero.
    if (r == 0.0f) return 0.0f;
    const float c = glm::distance(a, b);
    // Law of cosines with both sides equal to r. For a = (1, 0), b = (0, 1) and the axis at zero,
    // c * c is 2, the cosine is 0 and the angle 90.
    const float cosine = (c * c - 2.0f * r * r) / (-2.0f * r * r);
    // Rounding (or b farther out than a) can leave the cosine just outside [-1, 1].
    return glm::degrees(std::acos(ClampValue(cosine, -1.0f, 1.0f)));
}

float DirectionsAngle(glm::vec2 d1, glm::vec2 d2) {
    return PointsAngle(d1, d2, glm::vec2(0.0f));
}

int CCW(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Positive when c lies on the +90° side of a -> b, zero when the three points are in line. (0,
    // 0), (1, 0), (1, 1) gives 1.
    const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return (cross > 0.0f) - (cross < 0.0f);
}

bool isDirectionEqual(glm::vec2 d1, glm::vec2 d2, float tolerance) {
    // Doubling both vectors doubles their distance, so a tolerance of 0.1 accepts a difference
    // below 0.05. Nothing is normalized, so a difference in length counts as well as one in
    // direction.
    return glm::distance(2.0f * d1, 2.0f * d2) < tolerance;
}

bool isDirectionEqual(glm::vec3 d1, glm::vec3 d2, float tolerance) {
    return glm::distance(2.0f * d1, 2.0f * d2) < tolerance;
}

}  // namespace Geom
