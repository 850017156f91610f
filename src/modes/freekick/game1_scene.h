#pragma once
// The match's game-play scene "game1", loaded over the stadium: the pitch's ground collider,
// the goal with its net and colliders, the named points and zones, the match camera and the
// match controller with its crowd sounds, and the match's screens: the HUD with the pause
// screen, the mode screen and the end-of-match screen.

#include "engine/gui/stage.h"
#include "engine/scene.h"

inline constexpr const char* kGame1SceneName = "game1";

class Game1;

// The builder of "game1"; the screens go on the given stage, under overlays added after.
void BuildGame1Scene(engine::Scene& scene, engine::gui::Stage& stage);

// The field every play scene stands on: the ground, the goal, the named points and zones, the
// match camera.
void BuildPlayField(engine::Scene& scene);

// The parts without the screens, for scenes that bring their own (tests). Returns the
// controller.
Game1* BuildGame1Play(engine::Scene& scene);
