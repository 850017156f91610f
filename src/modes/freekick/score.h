#pragma once
// The XP table: what a user goal and a save are worth for the difficulty and the set-piece mode.

#include "core/settings.h"
#include "match/game.h"
#include "match/match_hud.h"

namespace Score {

int BuildScore(GameLevel level, GameMode mode, ScoreType type);
// Fixes the table for the match about to start.
void Initialize(GameLevel level, GameMode mode);
int GetScore(ScoreType type);

}  // namespace Score
