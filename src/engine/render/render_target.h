#pragma once
// A colour texture that a camera draws into (the screen itself is one too), with depth and,
// where the context offers it, multisampling resolved into the texture after drawing.
// Materials (Material::renderTexture) and the GUI read colorTexture(). The renderer draws
// upside down into targets so that, like an uploaded Image, row 0 is the picture's top.

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/gl_handle.h"
#include "engine/resources.h"

namespace engine {

class RenderTarget {
  public:
    // Sizes are at least 1x1; samples is an upper bound (1: no multisampling).
    explicit RenderTarget(glm::ivec2 size, int samples = 4);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    glm::ivec2 size() const { return _size; }
    void SetSize(glm::ivec2 size);
    // After the GL objects exist: what the context granted.
    int samples() const { return _samples; }

    // Renderer side. Binds the framebuffer to draw into (made first when needed).
    bool BindForDrawing();
    // Copies the drawing into the texture (multisampled targets need it before reading).
    void Resolve();
    // The single-sampled framebuffer holding the resolved colour, for reading and blits.
    uint32_t resolvedFramebuffer() const { return _resolveFramebuffer.id(); }
    uint32_t colorTexture() const { return _colorTexture.id(); }
    // The resolved pixels, top row first; empty when never drawn.
    Image ReadPixels() const;

  private:
    bool Build();

    glm::ivec2 _size;
    int _requestedSamples;
    int _samples = 1;
    bool _built = false;
    gl::Handle _colorTexture{gl::Handle::Kind::Texture};
    gl::Handle _resolveFramebuffer{gl::Handle::Kind::Framebuffer};
    gl::Handle _depth{gl::Handle::Kind::Renderbuffer};
    gl::Handle _multisampleFramebuffer{gl::Handle::Kind::Framebuffer};
    gl::Handle _multisampleColor{gl::Handle::Kind::Renderbuffer};
};

using RenderTargetRef = std::shared_ptr<RenderTarget>;

}  // namespace engine
