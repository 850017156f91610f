/*
 * Copies a render target's colour into a texture of its own and later draws that texture over the
 * bound framebuffer. Keep allocates when nothing is held or the size changes, then blits; Holds
 * tells whether the copy fits a given size; Draw does nothing until a copy exists. Keep leaves its
 * own framebuffer bound for drawing, so the caller must bind the target before Draw.
 */
#include "engine/render/still_view.h"

#include <epoxy/gl.h>

#include "engine/render/render_target.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

// One triangle over the whole target; each pixel takes its own texel, so the copy is exact.
constexpr const char* kVertex = R"(
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
uniform sampler2D u_mainTexture;
void main() {
    o_color = texelFetch(u_mainTexture, ivec2(gl_FragCoord.xy), 0);
}
)";

ShaderProgram* CopyProgram() {
    static Shader shader("still view", kVertex, kFragment);
    return shader.Program(Shader::Variant::Plain);
}

}  // namespace

void StillView::Keep(const RenderTarget& screen) {
    const glm::ivec2 size = screen.size();
    if (!_texture.live() || size != _size) {
        _framebuffer.Reset();
        glBindTexture(GL_TEXTURE_2D, _texture.Make());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // There is one level only, and GL's default minifying filter wants mipmaps, without which
        // the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Make());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.id(),
                               0);
        _size = size;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.resolvedFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.id());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

bool StillView::Holds(glm::ivec2 size) const {
    return _framebuffer.live() && size == _size;
}

void StillView::Draw() {
    ShaderProgram* program = CopyProgram();
    if (!program || !_texture.live()) return;
    glUseProgram(program->id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture.id());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    // Core profiles refuse to draw without a vertex array bound, even when no attributes are read.
    glBindVertexArray(_vertexArray.Make());
    // The corners come from gl_VertexID alone: (-1,-1), (3,-1) and (-1,3), a triangle that covers
    // the whole clip square.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void StillView::Drop() {
    _framebuffer.Reset();
    _texture.Reset();
    _size = glm::ivec2(0);
}

}  // namespace engine
