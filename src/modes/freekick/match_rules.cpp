/*
 * Decides whose turn it is and whether the match is over from the tallies passed in, keeping no
 * state of its own.
 */
#include "modes/freekick/match_rules.h"

#include "competition/league.h"
#include "data/org.h"

namespace MatchRules {

bool CheckExtraTime(MatchMode matchMode, Phase phase, int homeScore, int awayScore) {
    if (matchMode != MatchMode::tournament || phase <= Phase::groups || homeScore != awayScore) {
        return false;
    }
    // Under CL and EL only a level final goes on; in other tournaments any level match past the
    // groups does.
    return phase == Phase::final || !(League::IsOrg(Org::CL) || League::IsOrg(Org::EL));
}

Team& NextShootingSide(const Team* lastShooterSide, Team& home, Team& away) {
    return lastShooterSide == &home ? away : home;
}

EndCheck CheckMatchEnd(bool extraTime, SideTally home, SideTally away, MatchMode matchMode,
                       Phase phase) {
    if (extraTime) {
        // Equal shots guarantee the reply: 4-3 after six shots to five plays on, after six each it
        // ends.
        return home.shots == away.shots && home.score != away.score ? EndCheck::end
                                                                    : EndCheck::playOn;
    }
    if (home.shots != kShotsPerSide || away.shots != kShotsPerSide) return EndCheck::playOn;
    return CheckExtraTime(matchMode, phase, home.score, away.score) ? EndCheck::suddenDeath
                                                                    : EndCheck::end;
}

}  // namespace MatchRules
