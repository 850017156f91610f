/*
 * Finds where the main camera's ray through a screen point meets a plane; the overload with a
 * normal and a point builds the Plane and forwards.
 */
#include <glm/geometric.hpp>

#include "engine/render/camera.h"
#include "match/geom.h"

namespace Geom {

bool ScreenToPlanePoint(glm::vec2 screenPoint, const Plane& plane, glm::vec3& point) {
    point = glm::vec3(0.0f);
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    const float along = glm::dot(plane.normal, ray.direction);
    if (along == 0.0f) return false;
    // Solves dot(normal, origin + t * direction) + distance = 0 for t: height 10 above the ground,
    // direction.y -0.5, gives t = 20.
    const float enter = -(glm::dot(plane.normal, ray.origin) + plane.distance) / along;
    if (enter <= 0.0f) return false;
    point = ray.GetPoint(enter);
    return true;
}

bool ScreenToPlanePoint(glm::vec2 screenPoint, glm::vec3 planeNormal, glm::vec3 planePoint,
                        glm::vec3& point) {
    return ScreenToPlanePoint(screenPoint, Plane(planeNormal, planePoint), point);
}

}  // namespace Geom
