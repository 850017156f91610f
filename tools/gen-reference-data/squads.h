#pragma once

#include <vector>

#include "catalogue.h"
#include "model.h"
#include "people.h"
#include "rng.h"
#include "teams.h"

// Every club's squad, ids from firstId on. Foreigners are placed so that every nation has
// enough players abroad or at home to name a national squad.
std::vector<Player> makeClubPlayers(const Catalogue& cat, const std::vector<Club>& clubs,
                                    People& people, Rng& rng, int firstId);

// Calls the best players of each nationality up to its national team (takim2).
void callUpNationalSquads(std::vector<Player>& players, const std::vector<Team>& nationals);
