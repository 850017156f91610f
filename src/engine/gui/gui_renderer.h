#pragma once
// Draws a stage's draw list with OpenGL (3.3 core or GLES 3.0) as an overlay of the renderer:
// one vertex upload per frame and one draw call per run of quads that share a texture and a
// clip rectangle.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl_handle.h"
#include "engine/render/overlay.h"
#include "engine/render/shader.h"

namespace engine::gui {

class DrawList;
class Stage;

class GuiRenderer : public Overlay {
  public:
    explicit GuiRenderer(Stage& stage);

    uint64_t Prepare() override;
    void DrawOverlay(TextureCache& textures, glm::ivec2 targetSize) override;
    // The draw calls of the last frame.
    int drawCalls() const { return _drawCalls; }

  private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        uint8_t color[4];
    };
    void Prepare(size_t quadCount);
    void Fill(const DrawList& list);

    Stage& _stage;
    const DrawList* _prepared = nullptr;
    Shader _shader;
    gl::Handle _vertexArray{gl::Handle::Kind::VertexArray};
    gl::Handle _vertices{gl::Handle::Kind::Buffer};
    gl::Handle _indices{gl::Handle::Kind::Buffer};
    size_t _indexQuads = 0;
    std::vector<Vertex> _staging;
    int _drawCalls = 0;
};

}  // namespace engine::gui
