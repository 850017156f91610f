#pragma once
// An animator controller: parameters, and layers of states (a clip, a speed, looping) joined
// by transitions. Read from data (controller_reader.h); shared by every animator that uses it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/skeleton.h"

namespace engine {

enum class ParameterType { Bool, Trigger, Float };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class ConditionMode { If, IfNot, Greater, Less };

struct TransitionCondition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct StateTransition {
    int to = -1;
    std::vector<TransitionCondition> conditions;
    // The source state's normalised time must have reached it (unwrapped: 1 is the first end).
    std::optional<float> exitTime;
    float duration = 0.25f;  // cross-fade, seconds
    float offset = 0;        // normalised start time in the destination
    // Any-state transitions only: may restart the state that is already playing.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    AnimationClipRef clip;  // its loop flag is the state's
    float speed = 1;
    // Any-state transitions wait until the state has played once (a dive is not cut short).
    bool holdAnyState = false;
    std::vector<StateTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<StateTransition> anyState;
    // One entry per bone, non-zero where the layer applies; empty for every bone.
    std::vector<uint8_t> mask;

    int FindState(std::string_view name) const;
};

struct AnimatorController {
    std::string name;
    SkeletonRef skeleton;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    int FindParameter(std::string_view name) const;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace engine
