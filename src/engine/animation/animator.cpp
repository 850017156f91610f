/*
 * Runs a layered state machine over animation clips and writes the blended result to bone objects.
 * On each Advance a layer moves its clip times on, then takes at most one transition, then samples
 * its pose; ApplyPose stacks the layers, turns the bones and computes the skin matrices. Root
 * motion is taken from the first layer only. Nothing moves until there is a controller and the
 * bones are bound, which needs both a skeleton and Awake. Parameters are floats in the
 * controller's order, whatever their type.
 */
#include "engine/animation/animator.h"

#include "engine/frame_profiler.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace engine {
namespace {

const std::string kNoState;

}  // namespace

Animator::Animator(SkeletonRef skeleton) : _skeleton(std::move(skeleton)) {}

void Animator::Awake() {
    _awake = true;
    BindBones();
}

void Animator::Update() {
    FrameProfiler::Scope scope(FrameStage::Animation);
    Advance(Time::deltaTime());
}

void Animator::SetSkeleton(SkeletonRef skeleton) {
    _skeleton = std::move(skeleton);
    // A controller made for other bones cannot drive this skeleton, so it is dropped along with
    // its layer states, whose poses are sized for the old bones.
    if (_controller && _skeleton && !_skeleton->SameBonesAs(*_controller->skeleton)) {
        _controller = nullptr;
        _layers.clear();
    }
    BindBones();
}

void Animator::BindBones() {
    _bones.clear();
    // Before Awake the bone list stays empty, which also makes Advance return early; Awake calls
    // this again.
    if (!_awake || !_skeleton) return;
    const auto& bones = _skeleton->bones();
    for (const Bone& bone : bones) {
        // Reads the parent from the list being filled, so a skeleton must list parents before
        // their children. Objects that already exist under the bone's name are reused, and missing
        // ones are created under the parent.
        Object* parent = bone.parent >= 0 ? _bones[bone.parent] : &object();
        Object* found = object().FindDescendant(bone.name);
        if (!found) found = scene().CreateObject(bone.name, parent);
        found->transform().SetLocalPosition(bone.restPosition);
        found->transform().SetLocalRotation(bone.restRotation);
        _bones.push_back(found);
    }
    _pose.Reset(*_skeleton);
    _model.assign(bones.size(), glm::mat4(1));
    _skin.assign(bones.size(), glm::mat4(1));
}

void Animator::SetController(AnimatorControllerRef controller) {
    // Checked before anything changes, so a refused controller leaves the running one untouched.
    if (controller && _skeleton && !_skeleton->SameBonesAs(*controller->skeleton)) {
        log::Exception("Animator \"" + name() + "\": controller \"" + controller->name +
                       "\" is for another skeleton");
        return;
    }
    _controller = std::move(controller);
    _layers.clear();
    _parameters.clear();
    if (!_controller) return;
    // Must come before the layers are set up, because their poses are sized from _skeleton.
    if (!_skeleton) SetSkeleton(_controller->skeleton);
    for (const AnimatorParameter& p : _controller->parameters)
        _parameters.push_back(p.defaultValue);
    _layers.resize(_controller->layers.size());
    for (size_t i = 0; i < _layers.size(); ++i) {
        _layers[i].weight = _controller->layers[i].weight;
        // Starts in the default state at time 0, with no fade.
        _layers[i].current = {_controller->layers[i].defaultState, 0};
        _layers[i].pose.Reset(*_skeleton);
        _layers[i].scratch.Reset(*_skeleton);
    }
}

// Null stands for a bad layer, a bad state index or no controller. Callers use this for their
// range checks, and a previous state of -1 comes out as null, meaning no fade is running.
const AnimatorState* Animator::State(int layer, int state) const {
    if (!_controller || layer < 0 || layer >= static_cast<int>(_layers.size())) return nullptr;
    const auto& states = _controller->layers[layer].states;
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    return &states[state];
}

// The caller must pass a valid layer and state, as the clip is read unchecked. Normalized time
// becomes seconds here: 0.5 in a clip of length 2 starts at 1.0.
void Animator::EnterState(int layer, int state, float normalizedTime, float fadeDuration) {
    LayerState& l = _layers[layer];
    const float length = State(layer, state)->clip->length;
    if (fadeDuration > 0 && l.current.state >= 0) {
        // A transition during a fade replaces the older outgoing state, so a layer blends two
        // states at most.
        l.previous = l.current;
        l.fadeElapsed = 0;
        l.fadeDuration = fadeDuration;
    } else {
        l.previous.state = -1;
        l.fadeDuration = 0;
    }
    l.current = {state, normalizedTime * length};
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // Asking for state 0 tests that the layer exists and has states before _controller is
    // dereferenced.
    const int index = State(layer, 0) ? _controller->layers[layer].FindState(state) : -1;
    if (index < 0) {
        log::Warning("Animator \"" + name() + "\": no state \"" + std::string(state) +
                     "\" on layer " + std::to_string(layer));
        return;
    }
    // NaN means no start time was given: a state that is already current carries on undisturbed,
    // and another starts at 0. An explicit 0 restarts even the current state.
    if (std::isnan(normalizedTime)) {
        if (_layers[layer].current.state == index) return;
        normalizedTime = 0;
    }
    EnterState(layer, index, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime) {
    const int index = State(layer, 0) ? _controller->layers[layer].FindState(state) : -1;
    if (index < 0) {
        log::Warning("Animator \"" + name() + "\": no state \"" + std::string(state) +
                     "\" on layer " + std::to_string(layer));
        return;
    }
    EnterState(layer, index, normalizedTime, std::max(duration, 0.0f));
}

// Shared lookup of the setters and getters. A wrong type counts as not found, so SetFloat cannot
// write to a trigger; the setters then do nothing and the getters return false or 0.
int Animator::Parameter(std::string_view name, ParameterType type) const {
    const int index = _controller ? _controller->FindParameter(name) : -1;
    if (index < 0 || _controller->parameters[index].type != type) {
        log::Warning("Animator \"" + this->name() + "\": no such parameter \"" + std::string(name) +
                     "\" of that type");
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, ParameterType::Bool); i >= 0) _parameters[i] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Bool);
    return i >= 0 && _parameters[i] != 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, ParameterType::Trigger); i >= 0) _parameters[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, ParameterType::Trigger); i >= 0) _parameters[i] = 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, ParameterType::Float); i >= 0) _parameters[i] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Float);
    return i >= 0 ? _parameters[i] : 0.0f;
}

const std::string& Animator::GetCurrentStateName(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return kNoState;
    const AnimatorState* state = State(layer, _layers[layer].current.state);
    return state ? state->name : kNoState;
}

bool Animator::IsInState(std::string_view state, int layer) const {
    const std::string& current = GetCurrentStateName(layer);
    return !current.empty() && current == state;
}

// Not wrapped, so it counts cycles: 3 seconds into a looping clip of length 2 gives 1.5.
float Animator::normalizedTime(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return 0;
    const Playback& p = _layers[layer].current;
    const AnimatorState* state = State(layer, p.state);
    return state ? p.time / state->clip->length : 0.0f;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(_layers.size()) &&
           _layers[layer].previous.state >= 0;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < static_cast<int>(_layers.size()) ? _layers[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < static_cast<int>(_layers.size())) {
        _layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
    }
}

Transform* Animator::GetBoneTransform(std::string_view bone) const {
    const int index = _skeleton ? _skeleton->FindBone(bone) : -1;
    return index >= 0 && index < static_cast<int>(_bones.size()) ? &_bones[index]->transform()
                                                                 : nullptr;
}

// Moves both the current and the outgoing state on and returns the layer's root motion in the
// owner's space, blended by the fade.
glm::vec3 Animator::AdvanceLayer(int layer, float step) {
    LayerState& l = _layers[layer];
    const AnimatorState* current = State(layer, l.current.state);
    const float from = l.current.time;
    l.current.time += step * current->speed;
    glm::vec3 delta = current->clip->RootDelta(from, l.current.time);
    // Events come from the current state only; an outgoing state moves on without firing its own.
    if (onEvent) {
        current->clip->ForEachEvent(from, l.current.time,
                                    [&](const ClipEvent& e) { onEvent(current->name, e.name); });
    }
    if (const AnimatorState* previous = State(layer, l.previous.state)) {
        const float prevFrom = l.previous.time;
        l.previous.time += step * previous->speed;
        // The absolute value lets a fade finish while playing backwards. With a fade of 0.2, a
        // first step of 0.05 gives weight 0.25 to the new state.
        l.fadeElapsed += std::abs(step);
        const float w = std::min(l.fadeElapsed / l.fadeDuration, 1.0f);
        delta = glm::mix(previous->clip->RootDelta(prevFrom, l.previous.time), delta, w);
        // Cleared after the blend, so the last fade step still uses both motions, while
        // SampleLayer then sees the current state alone.
        if (l.fadeElapsed >= l.fadeDuration) l.previous.state = -1;
    }
    return delta;
}

// All conditions must hold, and a transition without conditions passes at once, leaving its exit
// time as the only gate.
bool Animator::ConditionsHold(const StateTransition& transition) const {
    for (const TransitionCondition& c : transition.conditions) {
        const float value = _parameters[c.parameter];
        const bool holds = c.mode == ConditionMode::If        ? value != 0
                           : c.mode == ConditionMode::IfNot   ? value == 0
                           : c.mode == ConditionMode::Greater ? value > c.threshold
                                                              : value < c.threshold;
        if (!holds) return false;
    }
    return true;
}

bool Animator::TryTransitions(int layer, const std::vector<StateTransition>& transitions,
                              bool anyState) {
    const int current = _layers[layer].current.state;
    for (const StateTransition& t : transitions) {
        // Without this check an any-state transition whose conditions stay true would restart its
        // own target on every step.
        if (anyState && !t.canTransitionToSelf && t.to == current) continue;
        // Compared with the unwrapped time, so an exit time of 0.9 in a loop stays passed in later
        // cycles too.
        if (t.exitTime && normalizedTime(layer) < *t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        // Triggers are used up only once the whole transition is accepted; one that fails on
        // another condition leaves them set. Layers run in order, so a trigger taken by one layer
        // is already 0 for the next.
        for (const TransitionCondition& c : t.conditions) {
            if (_controller->parameters[c.parameter].type == ParameterType::Trigger) {
                _parameters[c.parameter] = 0;
            }
        }
        EnterState(layer, t.to, t.offset, t.duration);
        return true;
    }
    return false;
}

// Any-state transitions go first and win over the state's own. A state with holdAnyState shuts
// them out until its clip has played through once, while its own transitions stay open.
void Animator::EvaluateTransitions(int layer) {
    const AnimatorLayer& data = _controller->layers[layer];
    const AnimatorState& state = data.states[_layers[layer].current.state];
    const bool held = state.holdAnyState && normalizedTime(layer) < 1;
    if (!held && TryTransitions(layer, data.anyState, true)) return;
    TryTransitions(layer, state.transitions, false);
}

void Animator::SampleLayer(int layer) {
    LayerState& l = _layers[layer];
    const AnimatorState* current = State(layer, l.current.state);
    current->clip->Sample(*_skeleton, current->clip->WrapTime(l.current.time), l.pose);
    if (const AnimatorState* previous = State(layer, l.previous.state)) {
        previous->clip->Sample(*_skeleton, previous->clip->WrapTime(l.previous.time), l.scratch);
        // The result of the blend is in scratch, with the outgoing pose as its base, so the swap
        // puts it where ApplyPose reads it.
        BlendPose(l.scratch, l.pose, l.fadeElapsed / l.fadeDuration);
        std::swap(l.pose, l.scratch);
    }
}

void Animator::Advance(float deltaTime) {
    if (!_controller || _bones.empty()) return;
    const float step = deltaTime * speed;
    glm::vec3 rootDelta(0);
    for (int i = 0; i < static_cast<int>(_layers.size()); ++i) {
        const glm::vec3 delta = AdvanceLayer(i, step);
        if (i == 0) rootDelta = delta;
        // Runs between moving and sampling, so a state entered now is posed at its start offset in
        // this same step.
        EvaluateTransitions(i);
        SampleLayer(i);
    }
    rootDelta.y = 0;  // height stays in the pose
    // The 3x3 part turns and scales the motion into world space but leaves out the owner's
    // position.
    _deltaPosition = glm::mat3(transform().localToWorld()) * rootDelta;
    // Divided by the frame time and not by the scaled step, so the velocity reflects speed; a zero
    // frame time gives zero velocity.
    _velocity = deltaTime > 0 ? _deltaPosition / deltaTime : glm::vec3(0);
    if (applyRootMotion) transform().SetPosition(transform().position() + _deltaPosition);
    ApplyPose();
}

const std::vector<glm::mat4>& Animator::skinMatricesToDraw() const {
    const float blend = Time::renderBlend();
    // Blending needs a skin computed in this very frame and a previous one of equal size;
    // otherwise the latest skin is drawn as it is.
    if (blend >= 1 || _skinTick != Time::frameCount() || _previousSkin.size() != _skin.size())
        return _skin;
    _drawnSkin.resize(_skin.size());
    for (size_t i = 0; i < _skin.size(); ++i) {
        // At blend 0.25 the drawn skin is three quarters previous and one quarter current.
        _drawnSkin[i] = _previousSkin[i] * (1 - blend) + _skin[i] * blend;
    }
    return _drawnSkin;
}

void Animator::ApplyPose() {
    // The first layer is the base at full strength whatever its weight; later layers are blended
    // over it by weight within their mask.
    _pose = _layers[0].pose;
    for (size_t i = 1; i < _layers.size(); ++i) {
        BlendPose(_pose, _layers[i].pose, _layers[i].weight, _controller->layers[i].mask);
    }
    for (size_t i = 0; i < _bones.size(); ++i) {
        _bones[i]->transform().SetLocalRotation(_pose.rotations[i]);
    }
    // Only the first bone gets a position; the others keep the rest offsets set in BindBones.
    _bones[0]->transform().SetLocalPosition(_pose.rootPosition);
    if (computeSkinning) {
        // The previous skin is saved once per frame count, so a second Advance in the same frame
        // does not overwrite it with an intermediate skin.
        if (_skinTick != Time::frameCount()) {
            // The first skin computed has nothing before it to blend from.
            if (_skinTick == -2) {
                // Left empty, it differs in size from _skin, which makes skinMatricesToDraw return
                // the unblended skin.
                _previousSkin.clear();
            } else {
                _previousSkin = _skin;
            }
            _skinTick = Time::frameCount();
        }
        ComputeModelMatrices(*_skeleton, _pose, _model);
        const auto& inverseBind = _skeleton->inverseBind();
        // The inverse bind matrix applies first, taking a vertex from the bind pose into bone
        // space, and the model matrix then places it in the current pose.
        for (size_t i = 0; i < _model.size(); ++i) _skin[i] = _model[i] * inverseBind[i];
    }
}

}  // namespace engine
