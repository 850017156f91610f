#pragma once
// Ground-plane geometry shared by all game play. A 2D point (x, y) is the world ground
// position (x, z); angles are degrees and a positive turn goes from +x towards +y.
//
// Operations with an overwriting form come in pairs: the form taking a value returns the
// result, the form taking a pointer overwrites what it points at, so the call site shows it.

#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/object.h"
#include "match/geom_direction.h"
#include "match/geom_random.h"
#include "match/geom_types.h"

namespace Geom {

// Turn and side codes.
inline constexpr int left = 1;
inline constexpr int middle = 0;
inline constexpr int right = -1;

// Vector basics.
float VectorLength(glm::vec2 v);
float VectorLength(glm::vec3 v);
float ClampValue(float value, float min, float max);
// A zero vector stays zero.
glm::vec2 Normalize(glm::vec2 v);
void Normalize(glm::vec2* v);
glm::vec3 Normalize(glm::vec3 v);
glm::vec2 V2(glm::vec3 p);
glm::vec3 V3(glm::vec2 q, float y);
glm::vec2 MovePoint(glm::vec2 start, glm::vec2 stop, float distance);
glm::vec3 MovePoint(glm::vec3 start, glm::vec3 stop, float distance);
glm::vec3 VectorCombine(glm::vec3 V1, glm::vec3 V2, float F1, float F2);
glm::vec2 VectorCombine(glm::vec2 V1, glm::vec2 V2, float F1, float F2);
glm::vec3 VectorCombine(glm::vec3 V1, glm::vec3 V2, float F2);
float VectorDotProduct(glm::vec2 V1, glm::vec2 V2);
float VectorDotProduct(glm::vec3 V1, glm::vec3 V2);
float PointProject(glm::vec2 p, glm::vec2 origin, glm::vec2 direction);
glm::vec2 SegmentCentre(glm::vec2 p1, glm::vec2 p2);
glm::vec3 SegmentCentre(glm::vec3 p1, glm::vec3 p2);
float XDistance(glm::vec2 p1, glm::vec2 p2);
float YDistance(glm::vec2 p1, glm::vec2 p2);
// Strict at both ends.
bool IsBetween(float min, float max, float value);
// Inclusive at both ends.
bool Inside(float value, float min, float max);

// Rotation and angles.
glm::vec2 RotatePoint(glm::vec2 P, glm::vec2 Axis, float Angle);
void RotatePoint(glm::vec2* P, glm::vec2 Axis, float Angle);
glm::vec2 RotateDirection(glm::vec2 D, float Angle);
// left (1) when targetDirection is nearer the +90° turn of direction, else right (-1).
int GetTurnDirection(glm::vec2 direction, glm::vec2 targetDirection);
// (-180, 180].
float PointAngle(glm::vec2 P, glm::vec2 Axis);
// [0, 360).
float PointAngle360(glm::vec2 P, glm::vec2 Axis);
// Apex angle at axis, taking b at the same distance from axis as a.
float PointsAngle(glm::vec2 a, glm::vec2 b, glm::vec2 axis);
// Unsigned angle 0..180 between two unit directions.
float DirectionsAngle(glm::vec2 d1, glm::vec2 d2);
// -1, 0 or 1: the turn a -> b -> c.
int CCW(glm::vec2 a, glm::vec2 b, glm::vec2 c);
bool isDirectionEqual(glm::vec2 d1, glm::vec2 d2, float tolerance);
bool isDirectionEqual(glm::vec3 d1, glm::vec3 d2, float tolerance);

// Lines, segments and planes. A zero line direction or zero-length segment projects onto
// its first point.
glm::vec2 PointLineClosest(glm::vec2 point, glm::vec2 linePoint, glm::vec2 lineDirection);
glm::vec3 PointLineClosest(glm::vec3 point, glm::vec3 linePoint, glm::vec3 lineDirection);
glm::vec2 PointSegmentClosest(glm::vec2 point, glm::vec2 segmentStart, glm::vec2 segmentStop,
                              bool useLimit);
glm::vec3 PointSegmentClosest(glm::vec3 point, glm::vec3 segmentStart, glm::vec3 segmentStop,
                              bool useLimit);
float PointLineDist(glm::vec2 point, glm::vec2 linePoint, glm::vec2 lineDirection);
float PointLineDist(glm::vec3 point, glm::vec3 linePoint, glm::vec3 lineDirection);
float PointSegmentDist(glm::vec2 point, glm::vec2 segmentStart, glm::vec2 segmentStop,
                       bool useLimit);
float PointSegmentDist(glm::vec3 point, glm::vec3 segmentStart, glm::vec3 segmentStop,
                       bool useLimit);
// Signed.
float PointPlaneDist(glm::vec3 point, glm::vec3 planePoint, glm::vec3 planeNormal);
// For a point already on the segment's line: does it lie within the segment (inclusive)?
bool ClosestPointOnSegment(glm::vec2 p, const Segment& s);
bool ClosestPointOnSegment(glm::vec2 closestPt, glm::vec2 segStart, glm::vec2 segStop);
// Touching counts as intersecting.
bool SegmentIntersect(const Segment& l1, const Segment& l2);
// closestPt becomes the crossing of the two infinite lines (zero when they are parallel).
// Without linearTesting the crossing must also lie within both segments.
bool SegmentSegmentClosest(const Segment& S0, const Segment& S1, bool linearTesting,
                           glm::vec2& closestPt);
bool SegmentSegmentClosest(glm::vec2 s0Start, glm::vec2 s0Stop, glm::vec2 s1Start, glm::vec2 s1Stop,
                           bool linearTesting, glm::vec2& closestPt);
// A sphere behind the ray start is measured from the start itself.
bool RayCastSphere(glm::vec3 rayStart, glm::vec3 rayVector, glm::vec3 sphereCenter,
                   float sphereRadius);
// Only hits ahead of the ray start count; intersectPoint is zero on a miss.
bool RayCastPlaneIntersect(glm::vec3 rayStart, glm::vec3 rayVector, glm::vec3 planePoint,
                           glm::vec3 planeNormal, glm::vec3& intersectPoint);

// The main camera's ray through a screen point (pixels, y down) against a plane; point is zero
// and the result false when the ray misses it or there is no camera.
bool ScreenToPlanePoint(glm::vec2 screenPoint, const Plane& plane, glm::vec3& point);
bool ScreenToPlanePoint(glm::vec2 screenPoint, glm::vec3 planeNormal, glm::vec3 planePoint,
                        glm::vec3& point);

// Areas. Polygons are closed: the last vertex joins the first.
bool PointInPolygon(glm::vec2 point, std::span<const glm::vec2> polygon);
bool CircleInPolygon(glm::vec2 circlePoint, float radius, std::span<const glm::vec2> polygon);
bool PointInCircle(glm::vec2 point, glm::vec2 circlePoint, float radius);
bool PointInRegion(glm::vec2 point, glm::vec2 regionStart, glm::vec2 regionStop, float regionWidth);

// Point lists.
float CalcPathLength(std::span<const glm::vec2> plist);
float CalcPathLength(std::span<const glm::vec3> plist);
std::vector<glm::vec2> ReserveOrder(std::span<const glm::vec2> plist);
std::vector<glm::vec3> ReserveOrder(std::span<const glm::vec3> plist);
// Ascending distance to reference; equally distant points keep their order.
std::vector<glm::vec2> SortPoints(std::span<const glm::vec2> points, glm::vec2 reference);
std::vector<glm::vec3> SortPoints(std::span<const glm::vec3> points, glm::vec3 reference);
// The earliest of the nearest; zero for an empty list.
glm::vec3 GetNearPoint(glm::vec3 point, std::span<const glm::vec3> points);
glm::vec2 GetNearPoint(glm::vec2 point, std::span<const glm::vec2> points);
// The object whose world position is nearest, the earliest on ties; null for an empty list.
engine::Object* GetNearObj(glm::vec3 point, std::span<engine::Object* const> objects);

// Limits. The vector forms clamp a component to [-|limit|, +|limit|].
float ApplyLimit(float value, float minLimit, float maxLimit);
void ApplyLimit(float* value, float minLimit, float maxLimit);
glm::vec2 ApplyLimit(glm::vec2 v, float xLimit, float yLimit);
void ApplyLimit(glm::vec2* v, float xLimit, float yLimit);
glm::vec2 ApplyXLimit(glm::vec2 v, float limit);
void ApplyXLimit(glm::vec2* v, float limit);
glm::vec2 ApplyYLimit(glm::vec2 v, float limit);
void ApplyYLimit(glm::vec2* v, float limit);

}  // namespace Geom
