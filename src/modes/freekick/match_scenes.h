#pragma once
// The match's two scenes as the game registers them: "stadium" with its crowd, and "game1"
// on top with the match's screens on the game's GUI stage. Benchmarks build the same ones.

void RegisterMatchScenes();
