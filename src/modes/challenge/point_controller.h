#pragma once
// The "+n" that rises from a knocked-down target and fades out in about two seconds.

#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/resources.h"
#include "match/base_object.h"

namespace engine {
class Scene;
}

class PointController : public BaseObject {
  public:
    static constexpr const char* kTemplatePath = "objects/point";

    engine::AudioClipRef clip;
    // Entry n - 1 shows n points.
    std::vector<engine::TextureRef> sprites;

    // Made from the template at the hit; nothing when the template is missing.
    static void Spawn(engine::Scene& scene, const glm::vec3& at, int point);
    void Setup(const glm::vec3& startPosition, int point);

  protected:
    void Update() override;

  private:
    bool _start = false;
};
