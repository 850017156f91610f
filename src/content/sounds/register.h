#pragma once
// Serves the synthesised sounds through the resource store under "sounds/"; a .wav file at
// the same path replaces any of them.

#include <string>
#include <vector>

namespace Sounds {

// Call once at start, before the first clip is loaded.
void RegisterSoundGenerators();
// Every path the generators answer, in a fixed order.
const std::vector<std::string>& SoundPaths();

}  // namespace Sounds
