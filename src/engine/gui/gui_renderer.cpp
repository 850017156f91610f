/*
 * Turns the stage's list of quads into vertex data and draws it blended over the current target.
 * The public Prepare fetches the list, keeps a pointer to it and returns a hash of what would be
 * drawn; DrawOverlay then consumes that list, or asks the stage for one if Prepare did not run.
 * The private Prepare readies the vertex array and a shared index buffer, and has to come before
 * Fill, which uploads into the vertex buffer it made.
 */
#include "engine/gui/gui_renderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

#include "engine/frame_profiler.h"
#include "engine/gui/stage.h"
#include "engine/render/render_target.h"
#include "engine/render/texture_cache.h"

namespace engine::gui {
namespace {

constexpr const char* kVertexSource = R"(
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position.xy, 0.0, 1.0);
}
)";

constexpr const char* kFragmentSource = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_mainTexture;
void main() {
    o_color = texture(u_mainTexture, v_uv) * v_color;
}
)";

// Clamping first keeps out-of-range colours from wrapping in the cast; 0.5 becomes 127.5 and
// rounds to 128, while 1.2 stays at 255.
uint8_t Byte(float channel) {
    return uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

GuiRenderer::GuiRenderer(Stage& stage)
    : _stage(stage), _shader("gui", kVertexSource, kFragmentSource) {}

void GuiRenderer::Prepare(size_t quadCount) {
    if (!_vertexArray.live()) {
        // The index buffer made below starts empty, so the count is reset to force an upload.
        _indexQuads = 0;
        glBindVertexArray(_vertexArray.Make());
        glBindBuffer(GL_ARRAY_BUFFER, _vertices.Make());
        // The vertex array records this binding, so binding the array again later also brings back
        // the index buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Make());
        const auto stride = GLsizei(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        // Normalised: the shader sees bytes 0 to 255 as 0.0 to 1.0.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
    }
    glBindVertexArray(_vertexArray.id());
    if (quadCount > _indexQuads) {
        // The same two triangles per quad every frame: grown, never rewritten.
        _indexQuads = std::max(quadCount, _indexQuads * 2);
        std::vector<uint32_t> indices(_indexQuads * 6);
        for (uint32_t q = 0; q < _indexQuads; ++q) {
            // Quad 1 owns vertices 4 to 7 and gets the indices 4, 5, 6 and 4, 6, 7.
            const uint32_t v = q * 4;
            const uint32_t corners[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
            std::copy_n(corners, 6, &indices[q * 6]);
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
}

void GuiRenderer::Fill(const DrawList& list) {
    _staging.resize(list.quads().size() * 4);
    Vertex* out = _staging.data();
    for (const DrawQuad& q : list.quads()) {
        const uint8_t color[4] = {Byte(q.color.r), Byte(q.color.g), Byte(q.color.b),
                                  Byte(q.color.a)};
        // Runs around the quad from uvMin, one entry per corner, so q.corners has to go round in
        // the same order or the texture is twisted.
        const glm::vec2 uv[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
        for (int i = 0; i < 4; ++i, ++out) {
            *out = {q.corners[i], uv[i], {color[0], color[1], color[2], color[3]}};
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.id());
    // Fresh storage each frame lets the driver keep the old data for draws still in flight.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_staging.size() * sizeof(Vertex)), _staging.data(),
                 GL_STREAM_DRAW);
}

uint64_t GuiRenderer::Prepare() {
    // The pointer is kept for DrawOverlay, so the list has to stay alive and unchanged until then.
    _prepared = &_stage.Draw();
    // FNV-1a over every quad and every texture the quads name.
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    const glm::vec2 size = _prepared->virtualSize();
    mix(&size, sizeof size);
    for (const DrawQuad& q : _prepared->quads()) {
        // Fields are mixed one at a time, so padding bytes between them cannot change the hash of
        // equal quads.
        mix(q.corners.data(), sizeof q.corners);
        mix(&q.uvMin, sizeof q.uvMin);
        mix(&q.uvMax, sizeof q.uvMax);
        mix(&q.color, sizeof q.color);
        mix(&q.texture, sizeof q.texture);
        mix(&q.clip, sizeof q.clip);
    }
    for (const DrawTexture& t : _prepared->textures()) {
        // Quads hold only an index into this table; mixing the addresses makes the hash differ
        // when another texture stands behind the same index.
        const void* pointers[2] = {t.texture.get(), t.target.get()};
        mix(pointers, sizeof pointers);
    }
    return hash;
}

void GuiRenderer::DrawOverlay(TextureCache& textures, glm::ivec2 targetSize) {
    _drawCalls = 0;
    const DrawList& list = _prepared ? *_prepared : _stage.Draw();
    // Cleared before any early return, so a prepared list is used for one overlay at most.
    _prepared = nullptr;
    ShaderProgram* program = _shader.Program(Shader::Variant::Plain);
    if (list.quads().empty() || !program || targetSize.x <= 0 || targetSize.y <= 0) return;
    Prepare(list.quads().size());
    Fill(list);

    // Virtual pixels onto the target; y needs no flip, as the target is upside down.
    const glm::vec2 size = list.virtualSize();
    glm::mat4 projection(1);
    // Scales 0 to size onto the clip range -1 to 1: with a width of 800, x = 0 gives -1, 400 gives
    // 0 and 800 gives 1.
    projection[0][0] = 2 / size.x;
    projection[1][1] = 2 / size.y;
    projection[3] = {-1, -1, 0, 1};
    glUseProgram(program->id);
    glUniformMatrix4fv(program->uniforms.viewProjection, 1, GL_FALSE, &projection[0][0]);
    glUniform1i(program->uniforms.mainTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one so that coverage adds up in the target: 0.5 over an empty
    // pixel leaves 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);

    const glm::vec2 toPixels = glm::vec2(targetSize) / size;
    const std::vector<DrawQuad>& quads = list.quads();
    for (size_t first = 0; first < quads.size();) {
        size_t end = first + 1;
        // Only neighbours in the list are joined. Without a depth test the list order decides what
        // lies on top, so quads are not regrouped by texture.
        while (end < quads.size() && quads[end].texture == quads[first].texture &&
               quads[end].clip == quads[first].clip) {
            ++end;
        }
        const DrawTexture& texture = list.textures()[quads[first].texture];
        GLuint id = texture.target ? texture.target->colorTexture() : textures.Get(texture.texture);
        // With no texture the white one is bound, and the shader's product is then the plain
        // vertex colour.
        glBindTexture(GL_TEXTURE_2D, id ? id : textures.White());
        // Rounded outwards so that partly covered pixels stay visible: at 1.5 pixels per unit, a
        // clip from 1 to 3 spans 1.5 to 4.5 and becomes 1 to 5.
        const glm::ivec2 low(glm::floor(quads[first].clip.min * toPixels));
        const glm::ivec2 high(glm::ceil(quads[first].clip.max * toPixels));
        // A negative width or height is an error in OpenGL, so an inverted clip becomes an empty
        // one.
        glScissor(low.x, low.y, std::max(0, high.x - low.x), std::max(0, high.y - low.y));
        // The last argument is a byte offset into the index buffer: a run starting at quad 5
        // begins at 5 * 6 * 4 = 120.
        glDrawElements(GL_TRIANGLES, GLsizei((end - first) * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(first * 6 * sizeof(uint32_t)));
        ++_drawCalls;
        first = end;
    }
    FrameProfiler::CountDraws(_drawCalls, int64_t(quads.size()) * 2);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Depth clears obey this mask too, so leaving it off would stop later ones from working.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine::gui
