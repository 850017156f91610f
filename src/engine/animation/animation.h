#pragma once
// The legacy clip player for simple props (a camera rig, a flag): plays one clip at a time by
// name. A track turns the owner's descendant of the same name (relative to the rotation it had
// when play began); the root keys move the owner relative to where it stood.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/component.h"

namespace engine {

class Transform;

class Animation : public Component {
  public:
    float speed = 1;

    // Replaces a clip of the same name.
    void AddClip(AnimationClipRef clip, std::string name);
    int clipCount() const { return static_cast<int>(_clips.size()); }
    // Restarts the named clip; false (logged) when there is none.
    bool Play(std::string_view name);
    // Stays in the pose it had.
    void Stop() { _playing = -1; }
    bool isPlaying() const { return _playing >= 0; }
    bool IsPlaying(std::string_view name) const;
    // The playing clip's time in seconds.
    float time() const { return _time; }

    // One step; Update calls it with the frame time.
    void Advance(float deltaTime);

  protected:
    void Update() override;

  private:
    struct Target {
        Transform* transform;
        glm::quat startRotation;
    };
    void Apply();

    std::vector<std::pair<std::string, AnimationClipRef>> _clips;
    std::vector<Target> _targets;  // one per track of the playing clip; null when not found
    glm::vec3 _startPosition{0};
    int _playing = -1;
    float _time = 0;
};

}  // namespace engine
