#pragma once
// A perspective camera looking along its object's forward (+z), top towards its up. Cameras
// draw in ascending depth, each into its target texture or the screen.
// Screen points are pixels of the target (the window, for the screen) with y down.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ray.h"
#include "engine/render/render_target.h"

namespace engine {

enum class ClearFlags { Color, Depth, Nothing };

class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    float fieldOfView = 60;  // vertical, degrees, on screens at least designAspect wide
    // Zero, or the screen shape fieldOfView was chosen for: on a narrower screen the view
    // opens up and down so that it stays as wide as on that shape, up to 90 degrees.
    float designAspect = 0;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    glm::vec4 backgroundColor{0.05f, 0.09f, 0.2f, 1};
    ClearFlags clearFlags = ClearFlags::Color;
    float depth = 0;
    // Bit n draws renderables of layer n.
    uint32_t cullingMask = ~0u;
    // Null: the screen.
    RenderTargetRef targetTexture;

    // The target's size, or the screen's.
    glm::ivec2 pixelSize() const;
    float aspect() const;
    // The vertical field of view drawn with, degrees.
    float verticalFieldOfView() const;
    glm::mat4 viewMatrix() const;
    // From the pose drawn this frame (blended between ticks); logic uses viewMatrix.
    glm::mat4 renderViewMatrix() const;
    glm::mat4 projectionMatrix() const;

    // From the near plane through the point.
    Ray ScreenPointToRay(const glm::vec2& screenPoint) const;
    // Pixels (y down) and, in z, the distance in front of the camera (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    // The camera the player looks through: of the active cameras drawing to the screen, the one
    // drawn first (lowest depth, earliest made on ties); null when there is none.
    static Camera* main();

    // The screen's size in the same pixels as pointer positions; the renderer keeps it.
    static glm::ivec2 screenSize();
    static void SetScreenSize(glm::ivec2 size);
};

}  // namespace engine
