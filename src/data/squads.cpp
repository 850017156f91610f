/*
 * Holds the players and line-up of both sides and looks everyone up by player id. SetupTeam comes
 * first on either side: it loads the team's players, then settles on a squad. Saved statistics are
 * loaded after that, because a new setup replaces the player list and the statistics hanging from
 * it.
 */
#include "data/squads.h"

#include <algorithm>

#include "data/data_manager.h"

UserSquad User;
RivalSquad Rival;

PlayerPtr SquadHolder::GetPlayer(int player_id) const {
    for (const PlayerPtr& p : players) {
        if (p->data->id == player_id) return p;
    }
    return nullptr;
}

std::vector<PlayerPtr> SquadHolder::GetAcePlayers() const {
    std::vector<PlayerPtr> aces;
    if (!squad) return aces;
    if (PlayerPtr gk = GetPlayer(squad->gk)) aces.push_back(gk);
    // Ids without a player are left out, so the result can be shorter than the squad; an unset
    // shooters list counts as empty.
    for (int id : squad->shooters.value_or(std::vector<int>{})) {
        if (PlayerPtr p = GetPlayer(id)) aces.push_back(p);
    }
    return aces;
}

void SquadHolder::LoadPlayers(DataTeamPtr newTeam) {
    team = std::move(newTeam);
    players = team ? DataManager::CreatePlayers(team->id) : std::vector<PlayerPtr>{};
    // The stable sort keeps players of one position in the order CreatePlayers returned them.
    std::stable_sort(players.begin(), players.end(), [](const PlayerPtr& a, const PlayerPtr& b) {
        return int(a->data->mevki) < int(b->data->mevki);
    });
}

bool SquadHolder::Fits(const DataSquad& candidate) const {
    if (!GetPlayer(candidate.gk) || !candidate.shooters) return false;
    return std::all_of(candidate.shooters->begin(), candidate.shooters->end(),
                       [this](int id) { return GetPlayer(id) != nullptr; });
}

void UserSquad::SetupTeam(DataTeamPtr newTeam, DataSquadPtr savedSquad) {
    // Has to run before Fits, which checks the saved ids against the players loaded here.
    LoadPlayers(std::move(newTeam));
    if (savedSquad && Fits(*savedSquad)) {
        squad = std::move(savedSquad);
    } else {
        squad = DataManager::CreateSquad(team ? team->id : 0);
    }
}

std::vector<DataPlayerStatsPtr> UserSquad::GetPlayerStats() const {
    std::vector<DataPlayerStatsPtr> stats;
    stats.reserve(players.size());
    for (const PlayerPtr& p : players) stats.push_back(p->stats);
    return stats;
}

void UserSquad::LoadPlayerStats(const std::vector<DataPlayerStatsPtr>& stats) {
    for (const DataPlayerStatsPtr& record : stats) {
        if (!record) continue;
        // Records for ids outside the team are skipped, and players without a record keep the
        // stats they have.
        if (PlayerPtr p = GetPlayer(record->id)) p->stats = record;
    }
}

void UserSquad::ChangeSquadPlayers(const Player& oldP, const Player& newP) {
    if (!squad) return;
    if (squad->gk == oldP.data->id) {
        squad->gk = newP.data->id;
        return;
    }
    if (!squad->shooters) return;
    auto& shooters = *squad->shooters;
    auto it = std::find(shooters.begin(), shooters.end(), oldP.data->id);
    // Replaced in place, so the new player takes over the old one's position in the shooting
    // order.
    if (it != shooters.end()) *it = newP.data->id;
}

void RivalSquad::SetupTeam(DataTeamPtr newTeam) {
    LoadPlayers(std::move(newTeam));
    squad = DataManager::CreateSquad(team ? team->id : 0);
}
