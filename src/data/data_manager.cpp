/*
 * Answers queries over the shared reference tables by copying the rows that match. First and All
 * scan a table in its stored order and wrap each copy in its own shared pointer, so a change to a
 * returned record doesn't reach the tables. Squads and players are assembled by hand, because they
 * combine or adjust fields.
 */
#include "data/data_manager.h"

#include "data/reference_tables.h"

namespace DataManager {
namespace {

template <class T, class Pred>
std::shared_ptr<T> First(const std::vector<T>& rows, Pred pred) {
    // The first match wins, so with a repeated id the earlier row is returned; no match gives
    // null.
    for (const T& row : rows) {
        if (pred(row)) return std::make_shared<T>(row);
    }
    return nullptr;
}

template <class T, class Pred>
std::vector<std::shared_ptr<T>> All(const std::vector<T>& rows, Pred pred) {
    std::vector<std::shared_ptr<T>> out;
    for (const T& row : rows) {
        if (pred(row)) out.push_back(std::make_shared<T>(row));
    }
    return out;
}

const ReferenceTables& Tables() {
    return ReferenceTables::Get();
}

}  // namespace

DataOrgPtr CreateOrg(int org_id) {
    return First(Tables().orgs, [&](const DataOrg& o) { return o.id == org_id; });
}

DataOrgPtr CreateOrg(const std::string& code) {
    return First(Tables().orgs, [&](const DataOrg& o) { return o.kod == code; });
}

std::vector<DataOrgPtr> CreateOrgs(TeamType team_type) {
    return All(Tables().orgs, [&](const DataOrg& o) {
        // TeamType::all is a wildcard here; the team queries below compare their type exactly.
        return team_type == TeamType::all || o.takim_tur == team_type;
    });
}

DataTeamPtr CreateTeam(int team_id) {
    return First(Tables().teams, [&](const DataTeam& t) { return t.id == team_id; });
}

std::vector<DataTeamPtr> CreateTeams(int org_id) {
    return All(Tables().teams,
               [&](const DataTeam& t) { return t.org1_id == org_id || t.org2_id == org_id; });
}

std::vector<DataTeamPtr> CreateTeams(TeamType team_type) {
    return All(Tables().teams, [&](const DataTeam& t) { return t.tur == team_type; });
}

std::vector<DataTeamPtr> CreateTeams(TeamType team_type, Zone zone) {
    return All(Tables().teams, [&](const DataTeam& t) {
        return t.tur == team_type && (zone == Zone::all || t.bolge == zone);
    });
}

DataSquadPtr CreateSquad(int team_id) {
    // A team without a tactics row still gets a squad, with gk 0 and shooters absent, not null.
    auto squad = std::make_shared<DataSquad>();
    for (const TacticsRow& row : Tables().tactics) {
        if (row.team_id == team_id) {
            squad->gk = row.gk;
            squad->shooters = row.shooters;
            break;
        }
    }
    return squad;
}

std::vector<PlayerPtr> CreatePlayers(int team_id) {
    std::vector<PlayerPtr> players;
    const ReferenceTables& tables = Tables();
    auto it = tables.playersByTeam.find(team_id);
    if (it == tables.playersByTeam.end()) return players;
    players.reserve(it->second.size());
    for (size_t index : it->second) {
        auto player = std::make_shared<Player>();
        player->data = std::make_shared<DataPlayer>(tables.players[index]);
        // The stored row carries the club's id, so a player fetched for his national team needs
        // this copy changed.
        player->data->takim_id = team_id;
        // A player without a number gets his place in the list: with two players already added, he
        // gets 3.
        if (player->data->num <= 0) player->data->num = int(players.size()) + 1;
        player->stats = std::make_shared<DataPlayerStats>();
        player->stats->id = player->data->id;
        players.push_back(std::move(player));
    }
    return players;
}

void ClearCache() {
    ReferenceTables::Clear();
}

}  // namespace DataManager
