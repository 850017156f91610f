#pragma once
// A polyline drawn as a ribbon of even width: turned to the camera, or lying flat on the
// ground plane (path markers on the pitch). Blended and unlit by default; material() exposes
// the rest. The ribbon is rebuilt for each camera into buffers that keep their size.

#include <vector>

#include "engine/render/renderable.h"

namespace engine {

class LineRenderer : public Renderable {
  public:
    enum class Alignment { View, Ground };

    LineRenderer();

    std::vector<glm::vec3> points;
    // Points are in the object's space unless useWorldSpace.
    bool useWorldSpace = true;
    bool loop = false;
    float width = 0.1f;
    glm::vec4 color{1};
    Alignment alignment = Alignment::View;

    Material& material() { return _material; }

    void CollectDraws(const RenderView& view, std::vector<DrawItem>& out) override;

  private:
    Mesh _mesh{"line"};
    Material _material;
    std::vector<glm::vec3> _world;
};

}  // namespace engine
