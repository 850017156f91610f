#pragma once
// What the end of a match does with its result: the XP lines, the rest of the week simulated,
// the real result recorded, statistics, the competition score and the save.

#include <vector>

#include "core/status.h"

// The user's side of a played match, as the match screen counted it.
struct MatchOutcome {
    int homeGoals = 0;
    int awayGoals = 0;
    bool userIsHome = true;
    int defensiveXP = 0;
    int offensiveXP = 0;

    struct Line {
        int playerId = 0;
        int shots = 0;
        int goals = 0;
        int saves = 0;
    };
    Line keeper;
    std::vector<Line> shooters;

    int userGoals() const { return userIsHome ? homeGoals : awayGoals; }
    int rivalGoals() const { return userIsHome ? awayGoals : homeGoals; }
};

namespace MatchEnd {

// 3 for a win, 1 for a draw, 0 for a defeat.
int WinXP(const MatchOutcome& outcome);
// The HUD's XP plus the win XP: what this match adds to the competition score.
int TotalXP(const MatchOutcome& outcome);
// Records GameContext::match by GameContext::matchMode (league, tournament or friendly) and saves.
Status SaveGame(const MatchOutcome& outcome);
// The two halves of SaveGame, so that a failed write can be tried again without recording
// the match twice. RecordGame puts the result into the running competition (or the friendly
// record) in memory; StoreGame writes it and, for a competition, then reports the score.
void RecordGame(const MatchOutcome& outcome);
Status StoreGame();

}  // namespace MatchEnd
