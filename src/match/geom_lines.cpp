/*
 * Projects points onto lines and segments and builds distance, crossing, ray and area tests on
 * those projections. The two templates at the top do the projecting for both 2D and 3D, so the
 * distance functions only measure to the point they return. Crossing tests work from the signs or
 * ratios of 2D cross products, and the area tests reuse the segment functions for their edges.
 * Nothing is stored between calls; functions with an output reference reset it before they can
 * fail.
 */
#include <algorithm>

#include <glm/geometric.hpp>

#include "match/geom.h"

namespace Geom {

namespace {

template <class V>
V LineClosest(V point, V linePoint, V lineDirection) {
    const float lengthSquared = glm::dot(lineDirection, lineDirection);
    if (lengthSquared == 0.0f) return linePoint;
    // Dividing by the squared length lets lineDirection have any non-zero length. Point (3, 4) on
    // a line through zero along (2, 0) gives 6 / 4 = 1.5 steps, so (3, 0).
    return linePoint + lineDirection * (glm::dot(point - linePoint, lineDirection) / lengthSquared);
}

template <class V>
V SegmentClosest(V point, V start, V stop, bool useLimit) {
    const V along = stop - start;
    const float lengthSquared = glm::dot(along, along);
    if (lengthSquared == 0.0f) return start;
    // t is 0 at start and 1 at stop. Without useLimit it may leave that range, and the segment
    // acts as an infinite line.
    float t = glm::dot(point - start, along) / lengthSquared;
    if (useLimit) t = ClampValue(t, 0.0f, 1.0f);
    return start + along * t;
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Reducing cross products to -1, 0 or 1 lets SegmentIntersect multiply them without overflow or
// underflow.
int Sign(float value) {
    return (value > 0.0f) - (value < 0.0f);
}

}  // namespace

glm::vec2 PointLineClosest(glm::vec2 point, glm::vec2 linePoint, glm::vec2 lineDirection) {
    return LineClosest(point, linePoint, lineDirection);
}

glm::vec3 PointLineClosest(glm::vec3 point, glm::vec3 linePoint, glm::vec3 lineDirection) {
    return LineClosest(point, linePoint, lineDirection);
}

glm::vec2 PointSegmentClosest(glm::vec2 point, glm::vec2 segmentStart, glm::vec2 segmentStop,
                              bool useLimit) {
    return SegmentClosest(point, segmentStart, segmentStop, useLimit);
}

glm::vec3 PointSegmentClosest(glm::vec3 point, glm::vec3 segmentStart, glm::vec3 segmentStop,
                              bool useLimit) {
    return SegmentClosest(point, segmentStart, segmentStop, useLimit);
}

float PointLineDist(glm::vec2 point, glm::vec2 linePoint, glm::vec2 lineDirection) {
    return glm::distance(point, PointLineClosest(point, linePoint, lineDirection));
}

float PointLineDist(glm::vec3 point, glm::vec3 linePoint, glm::vec3 lineDirection) {
    return glm::distance(point, PointLineClosest(point, linePoint, lineDirection));
}

float PointSegmentDist(glm::vec2 point, glm::vec2 segmentStart, glm::vec2 segmentStop,
                       bool useLimit) {
    return glm::distance(point, PointSegmentClosest(point, segmentStart, segmentStop, useLimit));
}

float PointSegmentDist(glm::vec3 point, glm::vec3 segmentStart, glm::vec3 segmentStop,
                       bool useLimit) {
    return glm::distance(point, PointSegmentClosest(point, segmentStart, segmentStop, useLimit));
}

float PointPlaneDist(glm::vec3 point, glm::vec3 planePoint, glm::vec3 planeNormal) {
    // Positive on the side the normal points to. It is a true distance only for a unit normal.
    return glm::dot(point - planePoint, planeNormal);
}

bool ClosestPointOnSegment(glm::vec2 p, const Segment& s) {
    return ClosestPointOnSegment(p, s.start, s.stop);
}

bool ClosestPointOnSegment(glm::vec2 closestPt, glm::vec2 segStart, glm::vec2 segStop) {
    // Compares the distance from the middle with half the length, which is enough only because the
    // point is on the line. For a segment from 0 to 4 the middle is 2: 4 passes and 5 does not.
    return glm::distance(closestPt, SegmentCentre(segStart, segStop)) <=
           glm::distance(segStart, segStop) * 0.5f;
}

bool SegmentIntersect(const Segment& l1, const Segment& l2) {
    const glm::vec2 d2 = l2.stop - l2.start;
    const glm::vec2 d1 = l1.stop - l1.start;
    // a and b tell on which side of l2's line the ends of l1 lie; c and d do the same for l2's
    // ends against l1. A product at or below zero means the ends are not both strictly on one
    // side, and each segment must meet that against the other.
    const int a = Sign(Cross(d2, l1.stop - l2.start));
    const int b = Sign(Cross(d2, l1.start - l2.start));
    const int c = Sign(Cross(d1, l2.stop - l1.start));
    const int d = Sign(Cross(d1, l2.start - l1.start));
    return a * b <= 0 && c * d <= 0;
}

bool SegmentSegmentClosest(const Segment& S0, const Segment& S1, bool linearTesting,
                           glm::vec2& closestPt) {
    return SegmentSegmentClosest(S0.start, S0.stop, S1.start, S1.stop, linearTesting, closestPt);
}

bool SegmentSegmentClosest(glm::vec2 s0Start, glm::vec2 s0Stop, glm::vec2 s1Start, glm::vec2 s1Stop,
                           bool linearTesting, glm::vec2& closestPt) {
    closestPt = glm::vec2(0.0f);
    const glm::vec2 A = s0Start, B = s0Stop, C = s1Start, D = s1Stop;
    // The cross product of the two directions, zero when they are parallel, which would leave t
    // undefined.
    const float den = (B.x - A.x) * (C.y - D.y) - (C.x - D.x) * (B.y - A.y);
    if (den == 0.0f) return false;
    // t is the place of the crossing along the first segment. For (0, 0)-(2, 0) and (1, -1)-(1,
    // 1), den is -4 and t is -2 / -4 = 0.5, giving (1, 0).
    const float t = ((C.x - D.x) * (A.y - C.y) - (A.x - C.x) * (C.y - D.y)) / den;
    closestPt = A + t * (B - A);
    if (linearTesting) return true;
    // closestPt keeps the crossing of the lines even when this returns false, so false alone
    // doesn't mean it is zero.
    return ClosestPointOnSegment(closestPt, A, B) && ClosestPointOnSegment(closestPt, C, D);
}

bool RayCastSphere(glm::vec3 rayStart, glm::vec3 rayVector, glm::vec3 sphereCenter,
                   float sphereRadius) {
    // t measures the way to the closest approach only when rayVector has unit length, so callers
    // must pass a normalized ray.
    const float t = std::max(0.0f, glm::dot(rayVector, sphereCenter - rayStart));
    return glm::distance(sphereCenter, rayStart + rayVector * t) <= sphereRadius;
}

bool RayCastPlaneIntersect(glm::vec3 rayStart, glm::vec3 rayVector, glm::vec3 planePoint,
                           glm::vec3 planeNormal, glm::vec3& intersectPoint) {
    intersectPoint = glm::vec3(0.0f);
    const float d = glm::dot(rayVector, planeNormal);
    // A ray almost parallel to the plane would divide by nearly zero and land extremely far away.
    // The threshold applies to the raw dot product, so it depends on the lengths of both vectors.
    if (-0.0001f <= d && d <= 0.0001f) return false;
    const float t = glm::dot(planePoint - rayStart, planeNormal) / d;
    // A ray that starts on the plane has t = 0 and counts as a miss.
    if (t <= 0.0f) return false;
    intersectPoint = rayStart + rayVector * t;
    return true;
}

bool PointInPolygon(glm::vec2 point, std::span<const glm::vec2> polygon) {
    bool inside = false;
    // j trails i by one vertex and starts at the last, which closes the polygon. For an empty
    // polygon the subtraction wraps around, but the loop body never runs.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2 pi = polygon[i], pj = polygon[j];
        // Each edge includes its lower end and excludes its upper one, so a vertex shared by two
        // rising edges counts once. Level edges never span, which keeps the division below from
        // being by zero.
        const bool spans =
            (pi.y <= point.y && point.y < pj.y) || (pj.y <= point.y && point.y < pi.y);
        // Counts edges crossed on the way towards +x; an odd count means inside. From (1, 1) in a
        // square from 0 to 2, only the edge at x = 2 is crossed.
        if (spans && point.x < (pj.x - pi.x) * (point.y - pi.y) / (pj.y - pi.y) + pi.x) {
            inside = !inside;
        }
    }
    return inside;
}

bool CircleInPolygon(glm::vec2 circlePoint, float radius, std::span<const glm::vec2> polygon) {
    // A circle deep inside may touch no edge, so the centre is tested before the edges.
    if (PointInPolygon(circlePoint, polygon)) return true;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 next = polygon[(i + 1) % polygon.size()];
        if (PointSegmentDist(circlePoint, polygon[i], next, true) < radius) return true;
    }
    return false;
}

bool PointInCircle(glm::vec2 point, glm::vec2 circlePoint, float radius) {
    return glm::distance(point, circlePoint) < radius;
}

bool PointInRegion(glm::vec2 point, glm::vec2 regionStart, glm::vec2 regionStop,
                   float regionWidth) {
    // Projecting without the limit cuts the region off square at its ends; with it, points beyond
    // an end would snap to that end and the region would become rounded.
    const glm::vec2 q = PointSegmentClosest(point, regionStart, regionStop, false);
    return glm::distance(point, q) < regionWidth * 0.5f &&
           ClosestPointOnSegment(q, regionStart, regionStop);
}

}  // namespace Geom
