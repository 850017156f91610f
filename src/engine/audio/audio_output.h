#pragma once
// The sound device, chosen once at start. Without one (headless runs, no device, or SDL's
// dummy driver) the game runs silent and audio sources keep their timing all the same.

#include "engine/audio/mixer.h"

namespace engine::audio {

// Opens the default output device unless headless. True when sound will be heard; a device
// that cannot be opened is logged and leaves the game silent.
bool Open(bool headless);
void Close();
// The mixer feeding the device, or null while silent.
Mixer* OutputMixer();

}  // namespace engine::audio
