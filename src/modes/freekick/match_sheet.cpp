/*
 * Copies the counters out of the match bodies into plain lines, then reduces the user's side to
 * player ids and numbers, so the outcome no longer depends on the bodies.
 */
#include "modes/freekick/match_sheet.h"

#include "context/team.h"
#include "match/gk_controller.h"
#include "match/player_controller.h"

namespace {

SheetLine LineOf(const BasePlayerController& body) {
    return {body.data, body.saved, body.shot, body.score, body.faced};
}

MatchOutcome::Line OutcomeLine(const SheetLine& line) {
    // A line whose player or player data is null gets id 0 but keeps its counts.
    return {line.player && line.player->data ? line.player->data->id : 0, line.shots, line.goals,
            line.saves};
}

}  // namespace

MatchSheet SheetOf(const Team& team) {
    MatchSheet sheet;
    sheet.team = team.data;
    sheet.goals = team.score;
    if (team.gkPlayer) sheet.keeper = LineOf(*team.gkPlayer);
    // Null entries are skipped, so a shooter can stand earlier in the sheet than in the team.
    for (const PlayerController* player : team.players) {
        if (player) sheet.shooters.push_back(LineOf(*player));
    }
    return sheet;
}

MatchOutcome OutcomeOf(const MatchSheet& home, const MatchSheet& away, bool userIsHome,
                       int defensiveXP, int offensiveXP) {
    MatchOutcome outcome;
    outcome.homeGoals = home.goals;
    outcome.awayGoals = away.goals;
    outcome.userIsHome = userIsHome;
    outcome.defensiveXP = defensiveXP;
    outcome.offensiveXP = offensiveXP;
    const MatchSheet& mine = userIsHome ? home : away;
    if (mine.keeper) outcome.keeper = OutcomeLine(*mine.keeper);
    for (const SheetLine& line : mine.shooters) outcome.shooters.push_back(OutcomeLine(line));
    return outcome;
}
