/*
 * Holds the storage of the shared match context and puts it back to its starting values.
 */
#include "context/game_context.h"

#include "context/team.h"

std::string GameContext::scene;
int GameContext::gameCount = 0;
Weather GameContext::weather = Weather::clear;
GameMode GameContext::mode = GameMode::none;
DataMatchPtr GameContext::match;
MatchMode GameContext::matchMode = MatchMode::none;
std::shared_ptr<Team> GameContext::homeTeam;
std::shared_ptr<Team> GameContext::awayTeam;
std::shared_ptr<Team> GameContext::myTeam;
std::shared_ptr<Team> GameContext::rivalTeam;

// A new static member needs a line here too, or it keeps its old value. Resetting the pointers
// only drops this class's share of each object.
void GameContext::Reset() {
    scene.clear();
    gameCount = 0;
    weather = Weather::clear;
    mode = GameMode::none;
    match.reset();
    matchMode = MatchMode::none;
    homeTeam.reset();
    awayTeam.reset();
    myTeam.reset();
    rivalTeam.reset();
}
