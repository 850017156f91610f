#pragma once
// The "menu" scene: the menu frame, the navigation bar, every menu screen and the match start
// screen, over a camera that clears behind them.

#include <optional>

#include "engine/scene.h"

inline constexpr const char* kMenuSceneName = "menu";

struct QuickMatch {
    int homeId = 0;  // 0 picks a random team
    int awayId = 0;
    bool userIsHome = true;
};

// A friendly asked for on the command line: the first menu scene that starts takes it and goes
// straight to the match start screen.
inline std::optional<QuickMatch> pendingQuickMatch;

void BuildMenuScene(engine::Scene& scene);
