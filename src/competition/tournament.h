#pragma once
// A running tournament: judging the user's finished group or tie, and building the next round.

#include <memory>
#include <string>

#include "core/status.h"
#include "data/data_team.h"
#include "data/enums.h"

class GroupManager;

namespace Tournament {

enum class Status_ { running, advanced, eliminated, enterFinalTournament };

// What happened when the user's group or tie of the current phase was judged.
enum class Verdict {
    notFinished,  // the group or tie is still being played
    advanced,     // through to the next phase (its round is built)
    playoffWon,   // the second play-off is won: the final tournament can be entered
    eliminated,
};

struct StatusResult {
    Verdict verdict = Verdict::notFinished;
    ::Status saved = ::Status::Ok();
};

// Judges the user's group of the current phase and saves when it is complete.
StatusResult CheckTournamentStatus();
// The ties of nextPhase, drawn from the finished groups of oldPhase.
void CreateGroups(Phase oldPhase, Phase nextPhase);
// The team at standings position num of the group, or null.
DataTeamPtr GetStatsTeam(const GroupManager& group, int num);
// The phase after a finished one of competition `code` ("CA16" goes from the groups straight to
// the quarter finals).
Phase NextPhase(Phase finished, const std::string& code);
// The legs of a knockout round: two in the club cups up to the semi finals, else one.
int KnockoutLegs(Phase phase, const std::string& code);

}  // namespace Tournament
