#pragma once
// A textured quad tinted by a colour, centred on the object: turned to face the camera, or
// lying in the object's xy plane (facing its -z). Blended (fade mode) and unlit by default;
// material() exposes the rest.

#include "engine/render/renderable.h"

namespace engine {

class SpriteRenderer : public Renderable {
  public:
    SpriteRenderer();

    TextureRef sprite;
    glm::vec4 color{1};
    glm::vec2 size{1};  // world units, times the object's scale
    bool faceCamera = true;

    Material& material() { return _material; }

    void CollectDraws(const RenderView& view, std::vector<DrawItem>& out) override;

  private:
    Material _material;
};

}  // namespace engine
