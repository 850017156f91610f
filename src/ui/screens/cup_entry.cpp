/*
 * Copies the competition's static state, the user's squad and the match counter into one value and
 * writes them back on request.
 */
#include "ui/screens/cup_entry.h"

#include "context/game_context.h"

namespace CupEntry {

RunningCareer RunningCareer::Take() {
    // The values fill the struct by position, so they must follow the order of its fields.
    return {League::phase,         League::score, League::eliminated, League::achievementOk,
            League::parentOrg,     League::org,   League::groups,     User,
            GameContext::gameCount};
}

void RunningCareer::Restore() const {
    League::SetValues(phase, score, eliminated, achievementOk);
    League::Initialize(parentOrg, org);
    // Assigned after the two League calls, so the saved groups stand whatever those leave there.
    League::groups = groups;
    User = user;
    GameContext::gameCount = gameCount;
}

std::vector<int> PlayoffOpponents() {
    std::vector<int> opponents;
    for (const GroupManagerPtr& tie : League::groups) {
        for (const DataTeamPtr& team : tie->teams) {
            // Takes the first team of the tie that is not the user's; without a user team, the
            // first one present.
            if (team && (!User.team || team->id != User.team->id)) {
                opponents.push_back(team->id);
                break;
            }
        }
    }
    return opponents;
}

}  // namespace CupEntry
