#pragma once
// A side's match as the end of the match reads it: the keeper's saves and each shooter's shots
// and goals, taken from the bodies of the match; and from both sides, the user's result.

#include <optional>
#include <vector>

#include "competition/match_end.h"
#include "data/data_team.h"
#include "data/player.h"

class Team;

struct SheetLine {
    PlayerPtr player;
    int saves = 0;
    int shots = 0;
    int goals = 0;
    int faced = 0;  // a keeper's shots against
};

struct MatchSheet {
    DataTeamPtr team;
    int goals = 0;
    std::optional<SheetLine> keeper;
    std::vector<SheetLine> shooters;  // in side order
};

MatchSheet SheetOf(const Team& team);

// The user's side's lines, the goals of both and the XP the screen over the match counted.
MatchOutcome OutcomeOf(const MatchSheet& home, const MatchSheet& away, bool userIsHome,
                       int defensiveXP, int offensiveXP);
