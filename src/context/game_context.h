#pragma once
// The process-wide match context: which scene to play, the fixture and its sides, the mode.
// It outlives every scene change; the menus and the competition write it, the match reads it.
// The match controller `Game` derives from it, so the match code names it `Game::match`.

#include <memory>
#include <string>

#include "data/data_match.h"

enum class GameMode { none = 0, penalty = 1, freeKick = 2, dribbling = 3, shootout = 4 };
enum class MatchMode { none = 0, friendly = 1, league = 2, tournament = 3, hs = 4 };
enum class Weather { clear = 0, rain = 1, snow = 2 };

class Team;

class GameContext {
  public:
    static std::string scene;  // "game1" for a match, "game2" for the target challenge
    static int gameCount;      // matches saved since the competition was started or opened
    static Weather weather;
    static GameMode mode;
    static DataMatchPtr match;  // team1 is the home side, team2 the away side
    static MatchMode matchMode;
    static std::shared_ptr<Team> homeTeam;
    static std::shared_ptr<Team> awayTeam;
    static std::shared_ptr<Team> myTeam;
    static std::shared_ptr<Team> rivalTeam;

    // Back to the context of a fresh start: no match, no sides, nothing to play.
    static void Reset();
};
