#pragma once
// The careers on disk as the main menu lists them, and reopening one.

#include <string>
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

// Which screen an opened career goes to.
enum class Opened { league, tournament, damaged };

// Only sound careers are listed: a damaged file is logged with its first bad field and left out.
// Also loads the friendly and challenge records.
SavedCareers List();
// One career file as List reads it: null when it is missing or damaged (logged), or holds a
// career that belongs under another name.
GameDataPtr Read(const std::string& file);
// Rebuilds the chosen record as the running competition: a league season opens the league
// screen, anything else the tournament screen. A damaged record is logged and changes nothing.
Opened Open(const GameData& record);

}  // namespace SavedGames
