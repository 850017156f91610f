#pragma once
// The "menu" scene: the menu frame and navigation bar, the start screen and the match start
// screen, over a camera that clears behind them.

#include "engine/scene.h"

inline constexpr const char* kMenuSceneName = "menu";

void BuildMenuScene(engine::Scene& scene);
