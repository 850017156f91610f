/*
 * Manages an off-screen picture in GL: a colour texture with its framebuffer and, when
 * multisampling, a second framebuffer that receives the drawing. BindForDrawing builds them on
 * first use and after a size change. Once drawing is done, Resolve copies the samples into the
 * texture, and has to run before the texture or ReadPixels can show the new picture.
 */
#include "engine/render/render_target.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "engine/log.h"

namespace engine {
namespace {

bool Complete() {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int samples)
    : _size(glm::max(size, glm::ivec2(1))), _requestedSamples(std::max(samples, 1)) {}

void RenderTarget::SetSize(glm::ivec2 size) {
    size = glm::max(size, glm::ivec2(1));
    // An unchanged size keeps the built objects and the picture in them.
    if (size == _size) return;
    _size = size;
    _built = false;
}

bool RenderTarget::BindForDrawing() {
    // A failed Build leaves no live resolve framebuffer, so the next call tries again.
    if ((!_built || !_resolveFramebuffer.live()) && !Build()) return false;
    glBindFramebuffer(GL_FRAMEBUFFER,
                      _samples > 1 ? _multisampleFramebuffer.id() : _resolveFramebuffer.id());
    glViewport(0, 0, _size.x, _size.y);
    return true;
}

void RenderTarget::Resolve() {
    // Without multisampling the drawing went straight into the texture, so there is nothing to
    // copy.
    if (_samples <= 1 || !_multisampleFramebuffer.live()) return;
    // Leaves the read and draw bindings on different framebuffers; bind again before drawing more.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampleFramebuffer.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFramebuffer.id());
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Image RenderTarget::ReadPixels() const {
    if (!_resolveFramebuffer.live()) return {};
    Image image{_size.x, _size.y, std::vector<uint8_t>(size_t(_size.x) * size_t(_size.y) * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFramebuffer.id());
    // Rows must be packed without padding to fit the vector. An alignment of 8 would stretch a row
    // of 3 pixels from 12 bytes to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Drawn upside down, so GL's bottom row is the picture's top.
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

bool RenderTarget::Build() {
    for (gl::Handle* h : {&_colorTexture, &_resolveFramebuffer, &_depth, &_multisampleFramebuffer,
                          &_multisampleColor}) {
        h->Reset();
    }
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Worked out afresh from the request at each build: 8 samples where the driver allows 4 become
    // 4.
    _samples = std::clamp(_requestedSamples, 1, std::max(maxSamples, 1));

    glBindTexture(GL_TEXTURE_2D, _colorTexture.Make());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer.Make());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture.id(),
                           0);

    // Attaches to the framebuffer bound at the time. The sample count has to match that of its
    // colour attachment, or the framebuffer is incomplete.
    auto attachDepth = [this](int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, _depth.Make());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, _size.x,
                                         _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  _depth.id());
    };
    if (_samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampleFramebuffer.Make());
        glBindRenderbuffer(GL_RENDERBUFFER, _multisampleColor.Make());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  _multisampleColor.id());
        attachDepth(_samples);
        if (!Complete()) {
            log::Warning("multisampled render target refused; drawing without multisampling");
            _multisampleFramebuffer.Reset();
            _multisampleColor.Reset();
            // This depth buffer is multisampled and cannot serve the plain framebuffer; a new one
            // is made below.
            _depth.Reset();
            _samples = 1;
            glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer.id());
        }
    }
    // Also reached after the fallback above. With multisampling on, the resolve framebuffer only
    // receives colour and needs no depth.
    if (_samples == 1) attachDepth(0);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer.id());
    if (!Complete()) {
        log::Exception("render target of " + std::to_string(_size.x) + "x" +
                       std::to_string(_size.y) + " could not be made");
        _resolveFramebuffer.Reset();
        return false;
    }
    _built = true;
    return true;
}

}  // namespace engine
