#pragma once
// The sun: a directional light shining along its object's forward, with a hemisphere of
// ambient fill (sky above, ground below) and soft shadows. The renderer uses the first
// active one it finds.

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

class Light : public Component {
  public:
    glm::vec3 color{1, 0.95f, 0.85f};
    float intensity = 1;
    glm::vec3 ambientSky{0.35f, 0.42f, 0.6f};
    glm::vec3 ambientGround{0.25f, 0.25f, 0.22f};

    bool shadows = true;
    float shadowStrength = 0.85f;  // 1: no direct light at all in shadow
    // Shadows reach this far from the camera; nearer means sharper.
    float shadowDistance = 60;
    // Blur radius of the shadow edge, in shadow-map texels.
    float shadowSoftness = 2.5f;
    int shadowResolution = 2048;

    glm::vec3 direction() const { return transform().forward(); }
};

}  // namespace engine
