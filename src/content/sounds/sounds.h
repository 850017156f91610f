#pragma once
// The synthesised sounds, one maker per sound; register.h serves them by path.

#include "engine/audio/audio_clip.h"

namespace Sounds {

engine::AudioClip Kick(int variant);  // 1 to 3
engine::AudioClip Whistle();
engine::AudioClip PostPing();
engine::AudioClip NetSwish();
engine::AudioClip GoalRoar();
engine::AudioClip ClapShort();
engine::AudioClip ClapLong();
engine::AudioClip CrowdLoop();
engine::AudioClip CrowdEnd();
engine::AudioClip EffectiveShot();
engine::AudioClip XpBlip();
engine::AudioClip MenuMusic();

}  // namespace Sounds
