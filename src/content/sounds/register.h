#pragma once
// Serves the synthesised sounds through the resource store under "sounds/"; a .wav file at
// the same path replaces any of them.

#include <string>
#include <vector>

namespace Sounds {

// Call once at start, before the first clip is loaded.
void RegisterSoundGenerators();
// Starts making every clip on threads of its own, so the loads that follow mostly find them
// made; the same samples as made on demand. Once, after RegisterSoundGenerators; the game
// calls it, tests need not.
void PrepareSounds();
// Every path the generators answer, in a fixed order.
const std::vector<std::string>& SoundPaths();

}  // namespace Sounds
