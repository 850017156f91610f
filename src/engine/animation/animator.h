#pragma once
// The skeletal animator of a humanoid body: plays the named states of its controller on
// layers, follows the controller's transitions from bool, trigger and float parameters,
// cross-fades, and writes the pose onto one child object per bone, so game code reads hands
// and feet as ordinary transforms. Root motion (the clip root's ground travel) is measured
// every frame as velocity and moves the owning object when applyRootMotion is set.

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose.h"
#include "engine/component.h"

namespace engine {

class Animator : public Component {
  public:
    // Leaves a state that is already playing as it is; any other state starts at 0.
    static constexpr float kKeepTime = std::numeric_limits<float>::quiet_NaN();

    explicit Animator(SkeletonRef skeleton = nullptr);

    // Bone objects are found among the owner's descendants by name, or created.
    void SetSkeleton(SkeletonRef skeleton);
    const SkeletonRef& skeleton() const { return _skeleton; }
    // Refused (logged) when its skeleton's bones differ from the animator's. Parameters go to
    // their defaults and each layer to its default state.
    void SetController(AnimatorControllerRef controller);
    const AnimatorControllerRef& controller() const { return _controller; }

    bool applyRootMotion = false;
    float speed = 1;
    // Keep a flat array of skinning matrices (bone model matrix times inverse bind).
    bool computeSkinning = false;
    // Clip events as their time passes: the state's name and the event's.
    std::function<void(const std::string& state, const std::string& event)> onEvent;

    // Jumps to the state (no fade). An unknown state is logged and ignored.
    void Play(std::string_view state, int layer = 0, float normalizedTime = kKeepTime);
    void CrossFade(std::string_view state, float duration, int layer = 0, float normalizedTime = 0);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Empty when there is no controller or no such layer.
    const std::string& GetCurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const;
    // 0 at the state's start, 1 at its first end; keeps counting while a loop repeats.
    float normalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // The bone's object after the last pose; null when there is no such bone.
    Transform* GetBoneTransform(std::string_view bone) const;
    // World motion of the root over the last step, and that motion per second.
    const glm::vec3& deltaPosition() const { return _deltaPosition; }
    const glm::vec3& velocity() const { return _velocity; }
    // Model-space bone matrices times inverse bind, one per bone; filled while
    // computeSkinning is set.
    const std::vector<glm::mat4>& skinMatrices() const { return _skin; }
    // The skin to draw this frame: blended from the tick before the last one by
    // Time::renderBlend, as transforms are.
    const std::vector<glm::mat4>& skinMatricesToDraw() const;
    const Pose& pose() const { return _pose; }

    // One step of deltaTime seconds; Update calls it with the frame time.
    void Advance(float deltaTime);

  protected:
    void Awake() override;
    void Update() override;

  private:
    struct Playback {
        int state = -1;
        float time = 0;  // clip seconds since the state began
    };
    struct LayerState {
        Playback current;
        Playback previous;  // fading out while fadeElapsed < fadeDuration
        float fadeElapsed = 0;
        float fadeDuration = 0;
        float weight = 1;
        Pose pose;
        Pose scratch;
    };

    void BindBones();
    const AnimatorState* State(int layer, int state) const;
    void EnterState(int layer, int state, float normalizedTime, float fadeDuration);
    glm::vec3 AdvanceLayer(int layer, float step);
    void EvaluateTransitions(int layer);
    bool TryTransitions(int layer, const std::vector<StateTransition>& transitions, bool anyState);
    bool ConditionsHold(const StateTransition& transition) const;
    void SampleLayer(int layer);
    void ApplyPose();
    int Parameter(std::string_view name, ParameterType type) const;

    SkeletonRef _skeleton;
    AnimatorControllerRef _controller;
    std::vector<Object*> _bones;
    std::vector<float> _parameters;
    std::vector<LayerState> _layers;
    Pose _pose;
    std::vector<glm::mat4> _model;
    std::vector<glm::mat4> _skin;
    // The skin before the last tick's first pose, the tick of that pose, and the blend drawn.
    std::vector<glm::mat4> _previousSkin;
    int64_t _skinTick = -2;
    mutable std::vector<glm::mat4> _drawnSkin;
    glm::vec3 _deltaPosition{0};
    glm::vec3 _velocity{0};
    bool _awake = false;
};

}  // namespace engine
