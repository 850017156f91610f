#pragma once
// The crowd's shader: instanced figures (content/meshes/crowd_figure.h) posed on the GPU from
// the spectators' clips, so thousands of them cheer without any work on the CPU per frame.
//
// The clips are sampled into the shader's constants: their "spine", "arm.L" and "arm.R"
// tracks turn the torso about the hips and each arm about its shoulder, and the root's height
// lifts the whole figure. An instance's a_instanceData holds (clip index or -1 for none, the
// game time the clip started, a seed in [0, 1) that picks the skin, hair and trousers, the
// height of the hips); its colour is the shirt's.

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/render/shader.h"

namespace crowd {

inline constexpr const char* kSpineBone = "spine";
inline constexpr const char* kLeftArmBone = "arm.L";
inline constexpr const char* kRightArmBone = "arm.R";

// One shader per list of clips, made once; null clips pose nothing.
engine::ShaderRef Shader(const std::vector<engine::AnimationClipRef>& clips);

// The vertex stage for the clips, for tests that compile it.
std::string VertexSource(const std::vector<engine::AnimationClipRef>& clips);

}  // namespace crowd
