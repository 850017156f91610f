#pragma once
// Rules of a match that do not need the match scene.

#include "context/team.h"
#include "data/enums.h"
#include "match/game.h"

namespace MatchRules {

// A level score after five shots each goes to sudden death only in a tournament's knockout
// rounds, and in the continental club cups only in the final (their other ties have two legs).
bool CheckExtraTime(MatchMode matchMode, Phase phase, int homeScore, int awayScore);

inline constexpr int kShotsPerSide = 5;

// The home side shoots first, then the sides take turns; null: no one has shot yet.
Team& NextShootingSide(const Team* lastShooterSide, Team& home, Team& away);

// What the set-up of a turn finds: play on, the end of the match, or the start of sudden death.
enum class EndCheck { playOn, end, suddenDeath };

struct SideTally {
    int shots = 0;  // forfeited turns included
    int score = 0;
};

// Five shots each are always taken; then a level score goes to sudden death where allowed,
// which ends as soon as both sides have shot as often and the scores differ.
EndCheck CheckMatchEnd(bool extraTime, SideTally home, SideTally away, MatchMode matchMode,
                       Phase phase);

}  // namespace MatchRules
