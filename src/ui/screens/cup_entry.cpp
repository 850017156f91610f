#include "ui/screens/cup_entry.h"

#include <vector>

#include "competition/league.h"
#include "competition/tournament_start.h"
#include "context/game_context.h"
#include "data/data_manager.h"
#include "data/squads.h"

namespace CupEntry {
namespace {

// What starting a tournament replaces: the running competition and the user's squad.
struct RunningLeague {
    Phase phase = League::phase;
    int score = League::score;
    bool eliminated = League::eliminated;
    bool achievementOk = League::achievementOk;
    DataOrgPtr parentOrg = League::parentOrg;
    DataOrgPtr org = League::org;
    std::vector<GroupManagerPtr> groups = League::groups;
    UserSquad user = User;
    int gameCount = GameContext::gameCount;

    void Restore() const {
        League::SetValues(phase, score, eliminated, achievementOk);
        League::Initialize(parentOrg, org);
        League::groups = groups;
        User = user;
        GameContext::gameCount = gameCount;
    }
};

// Draws and saves the entry, or puts the running competition back.
Status DrawAndStart(const TournamentStart::Entry& entry, const RunningLeague& running) {
    Status started = TournamentStart::DoCreateGroups(entry)
                         ? TournamentStart::DoStart(entry)
                         : Status::Error("the draw of " + (entry.org ? entry.org->kod : "") +
                                         " ran out of teams");
    if (!started.ok()) running.Restore();
    return started;
}

}  // namespace

Status Enter(const std::string& code) {
    DataOrgPtr cup = DataManager::CreateOrg(code);
    if (!cup || !League::org || !User.team) return Status::Error("no cup " + code + " to enter");
    const RunningLeague league;
    const TournamentStart::Entry entry =
        TournamentStart::StartTournament(0, League::org, cup, User.team->id, {});
    return DrawAndStart(entry, league);
}

TournamentStart::Entry FinalTournamentField() {
    std::vector<int> opponents;
    for (const GroupManagerPtr& tie : League::groups) {
        for (const DataTeamPtr& team : tie->teams) {
            if (team && (!User.team || team->id != User.team->id)) {
                opponents.push_back(team->id);
                break;
            }
        }
    }
    return TournamentStart::StartTournament(League::score, League::org, League::org,
                                            User.team ? User.team->id : 0, opponents);
}

Status EnterFinalTournament() {
    if (!League::org || !User.team) return Status::Error("no cup to go on with");
    const RunningLeague playoffs;
    return DrawAndStart(FinalTournamentField(), playoffs);
}

}  // namespace CupEntry
