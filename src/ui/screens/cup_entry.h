#pragma once
// What starting a cup replaces: the running competition, the user's squad and the match
// counter. The cup start screens take it before they build the cup and put it back when the
// draw or the save fails, so the career that ran before goes on as it was, in memory as on disk.

#include <vector>

#include "competition/league.h"
#include "data/squads.h"

namespace CupEntry {

struct RunningCareer {
    Phase phase;
    int score;
    bool eliminated;
    bool achievementOk;
    DataOrgPtr parentOrg;
    DataOrgPtr org;
    std::vector<GroupManagerPtr> groups;
    UserSquad user;
    int gameCount;

    static RunningCareer Take();
    void Restore() const;
};

// The teams the user beat in the running cup's play-offs (one a tie), kept out of its final
// tournament.
std::vector<int> PlayoffOpponents();

}  // namespace CupEntry
