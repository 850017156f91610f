/*
 * Gives the static match state its starting values: no match played, clear weather, no mode and
 * null team pointers.
 */
#include "match/game.h"

#include "match/team.h"

std::string Game::scene;
int Game::gameCount = 0;
Weather Game::weather = Weather::clear;
GameMode Game::mode = GameMode::none;
DataMatchPtr Game::match;
MatchMode Game::matchMode = MatchMode::none;
std::shared_ptr<Team> Game::homeTeam;
std::shared_ptr<Team> Game::awayTeam;
std::shared_ptr<Team> Game::myTeam;
std::shared_ptr<Team> Game::rivalTeam;
