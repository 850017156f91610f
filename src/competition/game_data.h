#pragma once
// One competition career as its save file holds it.

#include <memory>
#include <vector>

#include "core/nrbf/graph.h"
#include "core/status.h"
#include "data/data_match.h"
#include "data/data_org.h"
#include "data/data_player_stats.h"
#include "data/data_squad.h"
#include "data/data_team.h"

class GameData {
  public:
    static constexpr int version = 1;

    int fileVersion = version;
    Phase phase = Phase::none;
    int score = 0;
    bool eliminated = false;
    bool achievementOk = false;
    int parentOrg_id = 0;
    int org_id = 0;
    int week = 0;
    int weekCount = 0;
    std::vector<DataMatchPtr> matches;
    int team_id = 0;
    DataSquadPtr squad;
    std::vector<DataPlayerStatsPtr> playerStats;

    // Filled only by the saved-games list, for display; never saved.
    DataOrgPtr org;
    DataTeamPtr team;

    // Builds a record from the running competition and the user's squad and writes it to the
    // competition's file; a write failure reaches the caller.
    static Status Save();
    // Rebuilds the running competition and the user's squad from a read record. A record that
    // fails CareerCheck changes nothing and gives the first bad field as the error.
    static Status Load(const GameData& data);
    // "game_" + id, or "game_" + parent id + "_2" for a competition entered from another.
    static std::string FileName(int org_id, int parentOrg_id);

    static constexpr const char* kClassName = "GameData";
    nrbf::ObjectRef ToNrbf() const;
    static std::shared_ptr<GameData> FromNrbf(const nrbf::ObjectRef& object, std::string* error);
};
using GameDataPtr = std::shared_ptr<GameData>;
