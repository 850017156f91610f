/*
 * Implements the shapes' measurements and edits on top of the Geom helpers. Region and Radar share
 * one corner builder, differing only in whether both ends have the same width. Centres, lengths
 * and directions are computed from the end points on demand, so callers may write those points
 * directly.
 */
#include "match/geom_types.h"

#include <glm/geometric.hpp>

#include "match/geom.h"

namespace {

// start + left, start + right, stop + right, stop + left.
std::array<glm::vec2, 4> Corners(glm::vec2 start, float startWidth, glm::vec2 stop,
                                 float stopWidth) {
    // If start equals stop the direction is zero, and the corners collapse onto that point
    // whatever the widths.
    const glm::vec2 direction = Geom::Normalize(stop - start);
    const glm::vec2 left = Geom::RotatePoint(direction, glm::vec2(0.0f), 90.0f);
    const glm::vec2 right = -left;
    return {start + left * (startWidth * 0.5f), start + right * (startWidth * 0.5f),
            stop + right * (stopWidth * 0.5f), stop + left * (stopWidth * 0.5f)};
}

}  // namespace

glm::vec2 Segment::center() const {
    return (start + stop) * 0.5f;
}
glm::vec2 Segment::direction() const {
    return Geom::Normalize(stop - start);
}
float Segment::length() const {
    return glm::distance(start, stop);
}

void Segment::Move(glm::vec2 moveDirection, float distance) {
    start += moveDirection * distance;
    stop += moveDirection * distance;
}

void Segment::Scale(float rate) {
    // The centre is taken once, before either end changes. Length 4 with rate 1.5 puts each end 3
    // from it, for a new length of 6.
    const glm::vec2 middle = center();
    const float halfLength = length() * rate * 0.5f;
    start = middle + Geom::Normalize(start - middle) * halfLength;
    stop = middle + Geom::Normalize(stop - middle) * halfLength;
}

void Segment::Rotate(float angle) {
    // Kept in a local because turning start alone already shifts center().
    const glm::vec2 middle = center();
    Geom::RotatePoint(&start, middle, angle);
    Geom::RotatePoint(&stop, middle, angle);
}

glm::vec2 Region::direction() const {
    return Geom::Normalize(stop - start);
}
float Region::length() const {
    return glm::distance(start, stop);
}
glm::vec2 Region::center() const {
    return (start + stop) * 0.5f;
}

std::array<glm::vec2, 4> Region::corners() const {
    return Corners(start, width, stop, width);
}

bool Region::Contains(glm::vec2 point) const {
    return Geom::PointInRegion(point, start, stop, width);
}

glm::vec2 Region::GetClosest(glm::vec2 point) const {
    return Geom::PointSegmentClosest(point, start, stop, false);
}

glm::vec2 Radar::center() const {
    return (eyePoint + targetPoint) * 0.5f;
}
glm::vec2 Radar::direction() const {
    return Geom::Normalize(targetPoint - eyePoint);
}
float Radar::length() const {
    return glm::distance(eyePoint, targetPoint);
}

void Radar::SetLength(float value) {
    // With the target on the eye there is no direction, so the target stays there for any value.
    targetPoint = eyePoint + direction() * value;
}

std::array<glm::vec2, 4> Radar::corners() const {
    return Corners(eyePoint, eyeWidth, targetPoint, targetWidth);
}

bool Radar::InArea(glm::vec2 point) const {
    return Geom::PointInPolygon(point, corners());
}

// distance is computed from the already normalised member, which relies on normal being declared
// first. Normal (0, 2, 0) through (0, 3, 0) gives normal (0, 1, 0) and distance -3.
Plane::Plane(glm::vec3 inNormal, glm::vec3 point)
    : normal(Geom::Normalize(inNormal)), distance(-glm::dot(normal, point)) {}

float Plane::GetDistanceToPoint(glm::vec3 point) const {
    return glm::dot(normal, point) + distance;
}

Plane3D::Plane3D(glm::vec3 dir, glm::vec3 pos) : direction(dir), position(pos), plane(dir, pos) {}
