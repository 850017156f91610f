#pragma once
// The four reference resources, parsed once into typed rows. The factory copies rows into fresh
// records, so no two calls share a record.

#include <map>
#include <string>
#include <vector>

#include "data/data_org.h"
#include "data/data_player.h"
#include "data/data_team.h"

struct TacticsRow {
    int team_id = 0;
    int gk = 0;
    std::vector<int> shooters;  // "player6" to "player10"
};

struct ReferenceTables {
    std::vector<DataOrg> orgs;
    std::vector<DataTeam> teams;
    std::vector<DataPlayer> players;
    std::vector<TacticsRow> tactics;
    // Team id -> indexes into players, in file order (a player is listed by club and country).
    std::map<int, std::vector<size_t>> playersByTeam;

    // Parsed on first use; a missing or damaged resource is logged and reads as empty rows.
    static const ReferenceTables& Get();
    static void Clear();
};
