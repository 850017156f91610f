#pragma once
// A ground polygon drawn in the scene: its corners are the active descendants named
// pointName (the zone object itself included), depth first. It outlines itself while visible.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "match/area2d.h"

namespace engine {
class LineRenderer;
}  // namespace engine

class RealTimeZone : public engine::Component {
  public:
    bool updateLine = true;
    bool visible = true;
    std::string pointName = "point";
    int level = 0;

    // Ground positions (x, z) of the markers.
    std::vector<glm::vec2> GetPoints() const;
    // A new polygon: id 0, this zone's level and object name.
    Area2D GetArea() const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    std::vector<engine::Object*> Markers() const;
    void ApplyVisibility();
    void Redraw();

    engine::LineRenderer* _lr = nullptr;
    std::vector<glm::vec3> _points;
    bool _visible = true;
    glm::vec3 _oldCenter{0};
};
