#pragma once

#include <vector>

#include "model.h"

// A team's default eleven: player0 the keeper, player1..5 the back four and a holding
// midfielder, player6..10 the five shooters (best technicians among midfielders and forwards).
Lineup makeLineup(int teamId, const std::vector<const Player*>& squad);
