#pragma once
// The two squads of a match: the user's team and the rival, each with its players and the
// keeper and five shooters who take part. Process-wide, like the running competition.

#include <vector>

#include "data/data_squad.h"
#include "data/data_team.h"
#include "data/player.h"

class SquadHolder {
  public:
    DataTeamPtr team;
    DataSquadPtr squad;
    std::vector<PlayerPtr> players;  // sorted by main position: G, D, M, F

    PlayerPtr GetPlayer(int player_id) const;
    // The keeper first, then the shooters in squad order.
    std::vector<PlayerPtr> GetAcePlayers() const;

  protected:
    // Fresh players of the team with zero statistics, sorted by position.
    void LoadPlayers(DataTeamPtr newTeam);
    // Every id of the squad is one of the players.
    bool Fits(const DataSquad& candidate) const;
};

class UserSquad : public SquadHolder {
  public:
    // Keeps a saved squad that still fits the players, else takes the default line-up.
    void SetupTeam(DataTeamPtr newTeam, DataSquadPtr savedSquad);
    std::vector<DataPlayerStatsPtr> GetPlayerStats() const;
    void LoadPlayerStats(const std::vector<DataPlayerStatsPtr>& stats);
    void ChangeSquadPlayers(const Player& oldP, const Player& newP);
};

class RivalSquad : public SquadHolder {
  public:
    void SetupTeam(DataTeamPtr newTeam);
};

extern UserSquad User;
extern RivalSquad Rival;
