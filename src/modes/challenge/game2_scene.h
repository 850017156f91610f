#pragma once
// The target challenge's play scene "game2", loaded over the stadium: the match's field with
// the challenge's spots ("scenes/challenge_points"), the controller with its keeper, and the
// challenge's screens: the overlay with the pause screen and the two end screens.

#include "engine/gui/stage.h"
#include "engine/scene.h"

inline constexpr const char* kGame2SceneName = "game2";
inline constexpr const char* kChallengePointsPath = "scenes/challenge_points";

class Game2;

void BuildGame2Scene(engine::Scene& scene, engine::gui::Stage& stage);
// The parts without the screens, for scenes that bring their own. Returns the controller.
Game2* BuildGame2Play(engine::Scene& scene);
// Registers "game2" with the game's GUI stage and overlays.
void RegisterChallengeScene();
