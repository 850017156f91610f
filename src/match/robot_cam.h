#pragma once
// The stadium's animated camera rig: canned clips move it at each shot while its eye turns
// smoothly towards the ball whenever the ball is inside the camera zone.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "match/base_object.h"

class RobotCam : public BaseObject {
  public:
    static RobotCam* current;
    // Whether a point lies in the zone the rig watches: Area's camera zone once the field
    // zones are built (area.h), nothing before.
    static std::function<bool(const glm::vec3&)> camZone;

    engine::Transform* eye = nullptr;
    engine::Transform* eyeTarget = nullptr;
    std::string lastAnim;

    // Also gives the rig's clip player the rig's clips and finds the "eye" when not set.
    void Initialize() override;
    void Play(std::string_view anim, float speed);
    void PlayQueued(std::string_view anim, float speed);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view anim) const;
    // Back to the rig's home pose, play the clip and aim the eye at the penalty spot.
    void ResetState(std::string_view anim);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void StartClip(std::string_view anim, float speed);

    glm::vec3 _lastBallPos{0};
    glm::vec3 _homePosition{0};
    // The parts' own turns at rest: the clips turn them relative to where they stand.
    std::vector<std::pair<engine::Transform*, glm::quat>> _homeTurns;
    std::vector<std::pair<std::string, float>> _queue;
};
