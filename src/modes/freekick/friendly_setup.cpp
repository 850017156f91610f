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

DataTeamPtr RandomClub(int exceptId) {
    std::vector<DataTeamPtr> clubs = DataManager::CreateTeams(TeamType::club);
    std::erase_if(clubs, [exceptId](const DataTeamPtr& t) { return !t || t->id == exceptId; });
    if (clubs.empty()) return nullptr;
    return clubs[Geom::Randomize(0, static_cast<int>(clubs.size()))];
}

DataTeamPtr Club(int id, int exceptId) {
    if (id == 0) return RandomClub(exceptId);
    DataTeamPtr team = DataManager::CreateTeam(id);
    if (!team) engine::log::Warning("friendly: no team with id " + std::to_string(id));
    return team;
}

}  // namespace

bool SetupFriendly(int homeTeamId, int awayTeamId, bool userIsHome) {
    DataTeamPtr home = Club(homeTeamId, awayTeamId);
    DataTeamPtr away = Club(awayTeamId, home ? home->id : 0);
    if (!home || !away) return false;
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
