#pragma once
// The stadium's object templates: the crowd figures the data names (a CrowdFigure, and for the
// cheering ones a clip player holding "anim_1" on), and "objects/confetti".

#include <vector>

#include "engine/animation/animation_clip.h"
#include "stadium/stadium_data.h"

inline constexpr const char* kConfettiTemplate = "objects/confetti";

// The data's clips that load, in order; those that do not are logged and left out.
std::vector<engine::AnimationClipRef> LoadCrowdClips(const StadiumData& data);

// Replaces earlier templates of the same names.
void RegisterStadiumTemplates(const StadiumData& data,
                              const std::vector<engine::AnimationClipRef>& clips);
