#pragma once
// The match's game-play scene "game1", loaded over the stadium: the pitch's ground collider,
// the goal with its net and colliders, the named points and zones, the match camera and the
// match controller with its crowd sounds.

#include "engine/scene.h"

inline constexpr const char* kGame1SceneName = "game1";

class Game1;

// The builder registered for "game1".
void BuildGame1Scene(engine::Scene& scene);

// The parts without the screens, for scenes that bring their own (tests). Returns the
// controller.
Game1* BuildGame1Play(engine::Scene& scene);
