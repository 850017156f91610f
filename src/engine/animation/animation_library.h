#pragma once
// Skeletons, clips and controllers by resource path, read once and shared. A missing or
// damaged file gives null and one logged error that names the file and the key.

#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/skeleton.h"

namespace engine::animations {

// "animation/humanoid"
SkeletonRef LoadSkeleton(std::string_view path);
// A clip under animation/clips/ ("keeper/start"), read for the skeleton (null: bones by name
// only, for the legacy player), mirrored left to right when asked.
AnimationClipRef LoadClip(std::string_view clip, bool mirror = false,
                          const SkeletonRef& skeleton = nullptr);
// "animation/controllers/keeper"
AnimatorControllerRef LoadController(std::string_view path);

void ClearCache();

}  // namespace engine::animations
