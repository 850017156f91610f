/*
 * Turns two team ids into a ready friendly. Both sides are found or drawn and checked before User,
 * Rival or Game is written, so a call that returns false leaves those three as they were.
 */
#include "modes/freekick/friendly_setup.h"

#include <memory>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/squads.h"
#include "engine/log.h"
#include "match/game.h"
#include "match/geom_random.h"

namespace {

constexpr int kFriendlyOrg = 2;

DataTeamPtr RandomTeam(TeamType kind, int exceptId) {
    std::vector<DataTeamPtr> teams = DataManager::CreateTeams(kind);
    // An exceptId of 0 is passed when the other side is not chosen yet, so nothing needs to be
    // kept out.
    std::erase_if(teams, [exceptId](const DataTeamPtr& t) { return !t || t->id == exceptId; });
    if (teams.empty()) return nullptr;
    return teams[Geom::Randomize(0, static_cast<int>(teams.size()))];
}

DataTeamPtr Named(int id) {
    if (id == 0) return nullptr;
    DataTeamPtr team = DataManager::CreateTeam(id);
    if (!team) engine::log::Warning("friendly: no team with id " + std::to_string(id));
    return team;
}

}  // namespace

bool SetupFriendly(int homeTeamId, int awayTeamId, bool userIsHome) {
    DataTeamPtr home = Named(homeTeamId);
    DataTeamPtr away = Named(awayTeamId);
    // Named gives null both for an open side and for an unknown id; only a nonzero id makes the
    // null an error.
    if ((homeTeamId != 0 && !home) || (awayTeamId != 0 && !away)) return false;
    // A side left open is drawn of the other side's kind: two clubs or two national teams.
    const TeamType kind = home ? home->tur : away ? away->tur : TeamType::club;
    // With both ids 0, home is drawn first from the clubs, then away from the clubs without home's
    // id, so a team never meets itself.
    if (!home) home = RandomTeam(kind, away ? away->id : 0);
    if (!away) away = RandomTeam(kind, home ? home->id : 0);
    if (!home || !away) return false;
    if (home->tur != away->tur) {
        engine::log::Warning("friendly: a club cannot play a national team");
        return false;
    }
    home->DefineOrg(kFriendlyOrg);
    away->DefineOrg(kFriendlyOrg);

    auto match = std::make_shared<DataMatch>();
    match->t1_id = home->id;
    match->t2_id = away->id;
    match->team1 = home;
    match->team2 = away;
    User.SetupTeam(userIsHome ? home : away, nullptr);
    Rival.SetupTeam(userIsHome ? away : home);
    Game::match = match;
    Game::matchMode = MatchMode::friendly;
    engine::log::Info("friendly: " + home->ad + " v " + away->ad);
    return true;
}
