#pragma once
// A burst of coloured paper pieces shot up from its object: they tumble, slow, flutter down
// and settle on the grass, shrinking away before the burst's Destroyer removes it.

#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {
class InstancedMeshRenderer;
}

class ConfettiBurst : public engine::Component {
  public:
    int pieces = 240;
    // Seconds before the pieces start to shrink away, and how long that takes.
    float settleTime = 5.5f;
    float vanishTime = 1.2f;

    int livePieces() const { return int(_pieces.size()); }

  protected:
    void Start() override;
    void Update() override;

  private:
    struct Piece {
        glm::vec3 position{0};
        glm::vec3 velocity{0};
        glm::vec3 axis{0, 1, 0};
        float angle = 0;
        float spin = 0;
        float fall = 1;  // the speed it flutters down at
        float phase = 0;
    };

    std::vector<Piece> _pieces;
    engine::InstancedMeshRenderer* _renderer = nullptr;
    float _age = 0;
};
