#pragma once

#include <vector>

#include "catalogue.h"
#include "model.h"
#include "rng.h"
#include "short_names.h"

// A club together with what its squad is built from.
struct Club {
    Team team;
    int foreignPct = 0;
};

// Every club of every league and of the mixed league's pool, with ids from firstId on.
std::vector<Club> makeClubs(const Catalogue& cat, Rng& rng, ShortNames& shortNames, int firstId);

// Every nation's team, with ids from firstId on, entered in the national-team cup fields.
// Nations left out of a field keep pot 0 there: they are the play-off opponents.
std::vector<Team> makeNationalTeams(const Catalogue& cat, Rng& rng, int firstId);

// Strength class boundaries used by the match simulation.
constexpr int kWeakMax = 70;
constexpr int kHighMin = 86;
