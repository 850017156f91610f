#pragma once
// The sun's depth texture. Fitted each frame around the part of the camera's view within the
// light's shadow distance: a sphere, so the box keeps its size as the camera turns, moved in
// whole texels so shadow edges do not crawl.

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/bounds.h"
#include "engine/render/gl_handle.h"

namespace engine {

class Camera;
class Light;

class ShadowMap {
  public:
    void Fit(const Light& light, const Camera& camera);
    // Binds the depth framebuffer at the light's resolution and clears it.
    bool BeginDrawing(int resolution);

    const glm::mat4& viewProjection() const { return _viewProjection; }
    uint32_t texture() const { return _texture.id(); }
    // World size of one texel.
    float texelSize() const { return _texelSize; }

  private:
    glm::mat4 _viewProjection{1};
    float _texelSize = 0;
    int _resolution = 0;  // of the texture made
    gl::Handle _texture{gl::Handle::Kind::Texture};
    gl::Handle _framebuffer{gl::Handle::Kind::Framebuffer};
};

}  // namespace engine
