#pragma once
// The careers on disk as the main menu lists them, and reopening one.

#include <vector>

#include "competition/game_data.h"

struct SavedCareer {
    GameDataPtr first;   // "game_" + id
    GameDataPtr second;  // "game_" + id + "_2", when present
};

struct SavedCareers {
    std::vector<SavedCareer> leagues;
    std::vector<SavedCareer> cups;
};

namespace SavedGames {

// Also loads the friendly and challenge records.
SavedCareers List();
// Rebuilds the chosen record as the running competition; true for a league season (the league
// screen opens), false for anything else (the tournament screen opens).
bool Open(const GameData& record);

}  // namespace SavedGames
