/*
 * Turns a camera's settings and its object's pose into view and projection matrices, and uses them
 * to map points between pixels and the world. Results that depend on the target's shape start from
 * pixelSize, which feeds aspect, then the field of view, then the projection. Cameras enter a
 * process-wide list when constructed and leave it when destroyed, and main chooses from that list.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

glm::ivec2 gScreenSize{1280, 720};
// A view opened up for a narrow screen stops at a right angle: past it the picture's edges
// stretch more than they show, and a wide overview keeps what matters anyway.
constexpr float kMaxOpenedFieldOfView = 90;

}  // namespace

glm::ivec2 Camera::pixelSize() const {
    return targetTexture ? targetTexture->size() : gScreenSize;
}

float Camera::aspect() const {
    const glm::vec2 size = glm::max(glm::vec2(pixelSize()), glm::vec2(1));
    return size.x / size.y;
}

float Camera::verticalFieldOfView() const {
    const float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    const float shape = aspect();
    if (!(designAspect > shape)) return fov;
    // Half the view's height at distance 1 grows by the ratio of the two shapes. With 60 degrees
    // chosen for 16:9 and a 4:3 target, 0.577 * 1.333 = 0.770, which gives about 75.2 degrees.
    const float halfHeight = std::tan(glm::radians(fov) / 2) * designAspect / shape;
    // The outer max keeps a field of view that is already above 90 degrees from being narrowed by
    // the cap.
    return std::max(fov, std::min(glm::degrees(2 * std::atan(halfHeight)), kMaxOpenedFieldOfView));
}

glm::mat4 Camera::viewMatrix() const {
    // GL looks down -z; the engine's forward is +z.
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * transform().worldToLocal();
}

glm::mat4 Camera::renderViewMatrix() const {
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) *
           glm::inverse(transform().renderToWorld());
}

glm::mat4 Camera::projectionMatrix() const {
    // The near plane stays above zero and the far plane beyond it, since the projection divides by
    // their difference.
    const float nearClip = std::max(nearClipPlane, 1e-4f);
    const float farClip = std::max(farClipPlane, nearClip * 1.001f);
    return glm::perspective(glm::radians(verticalFieldOfView()), aspect(), nearClip, farClip);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
    const glm::vec2 size = glm::max(glm::vec2(pixelSize()), glm::vec2(1));
    // Pixels become -1 to 1 with y turned up: on a 1280x720 target, (640, 0) gives (0, 1), the
    // middle of the top edge.
    const glm::vec2 ndc(screenPoint.x / size.x * 2 - 1, 1 - screenPoint.y / size.y * 2);
    const glm::mat4 inverse = glm::inverse(projectionMatrix() * viewMatrix());
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
    const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
    // The inverse projection leaves a w other than 1, so both points need the division before they
    // can be subtracted.
    const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 end = glm::vec3(farPoint) / farPoint.w;
    return {origin, glm::normalize(end - origin)};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 clip = projectionMatrix() * viewMatrix() * glm::vec4(world, 1);
    const glm::vec2 size(pixelSize());
    // clip.w is the distance along the view direction, signed.
    const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    return {(ndc.x + 1) * 0.5f * size.x, (1 - ndc.y) * 0.5f * size.y, clip.w};
}

namespace {

// A static inside the function is built on first use, so a camera constructed during static
// initialisation still finds the list ready.
std::vector<Camera*>& AllCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() {
    AllCameras().push_back(this);
}

Camera::~Camera() {
    // The remaining cameras keep their creation order, which main relies on to settle equal
    // depths.
    std::erase(AllCameras(), this);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* camera : AllCameras()) {
        if (camera->targetTexture || !camera->isActiveAndEnabled()) continue;
        if (!best || camera->depth < best->depth) best = camera;
    }
    return best;
}

glm::ivec2 Camera::screenSize() {
    return gScreenSize;
}

void Camera::SetScreenSize(glm::ivec2 size) {
    gScreenSize = glm::max(size, glm::ivec2(1));
}

}  // namespace engine
