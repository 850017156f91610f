#include "modes/freekick/match_rules.h"

#include "competition/league.h"
#include "data/org.h"

namespace MatchRules {

bool CheckExtraTime(MatchMode matchMode, Phase phase, int homeScore, int awayScore) {
    if (matchMode != MatchMode::tournament || phase <= Phase::groups || homeScore != awayScore) {
        return false;
    }
    return phase == Phase::final || !(League::IsOrg(Org::CL) || League::IsOrg(Org::EL));
}

}  // namespace MatchRules
