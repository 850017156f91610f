#pragma once
// The cameras' last picture, kept while game time stands still (a paused match): the renderer
// draws it back under the overlays instead of drawing every camera again, so a still screen
// over a frozen match costs a copy only when the overlays change.

#include <glm/glm.hpp>

#include "engine/render/gl_handle.h"

namespace engine {

class RenderTarget;

class StillView {
  public:
    // Copies the target's resolved colour: call after the cameras drew, before the overlays.
    void Keep(const RenderTarget& screen);
    // Whether a picture of this size is kept.
    bool Holds(glm::ivec2 size) const;
    // Draws the kept picture over the whole of the framebuffer bound for drawing.
    void Draw();
    void Drop();

  private:
    gl::Handle _texture{gl::Handle::Kind::Texture};
    gl::Handle _framebuffer{gl::Handle::Kind::Framebuffer};
    gl::Handle _vertexArray{gl::Handle::Kind::VertexArray};
    glm::ivec2 _size{0};
};

}  // namespace engine
