#pragma once
// The cables a hanging camera rig runs on: each a line from its own object, fixed high in the
// stands, down to a point on the rig, kept taut while the rig moves.

#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {
class LineRenderer;
}

class RigCables : public engine::Component {
  public:
    engine::Transform* rig = nullptr;

    // The line's object is the anchor; attach is in the rig's own space.
    void Add(engine::LineRenderer& line, const glm::vec3& attach);

  protected:
    void LateUpdate() override;

  private:
    struct Cable {
        engine::LineRenderer* line;
        glm::vec3 attach;
    };
    void Stretch(const Cable& cable) const;

    std::vector<Cable> _cables;
};
