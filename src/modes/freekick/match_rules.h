#pragma once
// Rules of a match that do not need the match scene.

#include "data/enums.h"
#include "match/game.h"

namespace MatchRules {

// A level score after five shots each goes to sudden death only in a tournament's knockout
// rounds, and in the continental club cups only in the final (their other ties have two legs).
bool CheckExtraTime(MatchMode matchMode, Phase phase, int homeScore, int awayScore);

}  // namespace MatchRules
