/*
 * Tests points against a ground polygon and turns its corners in place, through Geom's helpers.
 */
#include "match/area2d.h"

#include "match/geom.h"

bool Area2D::In(glm::vec2 point) const {
    return Geom::PointInPolygon(point, points);
}

bool Area2D::In(glm::vec3 point) const {
    return In(Geom::V2(point));
}

void Area2D::Rotate(glm::vec2 axis, float angle) {
    for (glm::vec2& p : points) Geom::RotatePoint(&p, axis, angle);
}
