/*
 * Takes the result of the user's match into memory and then to disk, by the current match mode.
 * RecordGame changes the running competition or the friendly record, and StoreGame writes what is
 * there, so just the second may be repeated after a failed write. Both do nothing when no match is
 * set.
 */
#include "competition/match_end.h"

#include "competition/career_state.h"
#include "competition/fm_game_data.h"
#include "competition/game_data.h"
#include "competition/league.h"
#include "context/game_context.h"
#include "data/org.h"
#include "data/squads.h"
#include "services/board.h"

namespace MatchEnd {
namespace {

// A durum of 1 is what makes the scores count: MatchWeeks::Count passes over other matches, and
// League::LoadGroups takes the week counter from matches marked this way.
void RecordResult(DataMatch& match, const MatchOutcome& outcome) {
    match.durum = 1;
    match.skor1 = outcome.homeGoals;
    match.skor2 = outcome.awayGoals;
}

// Ids that User.GetPlayer does not find are skipped. Each line found adds one to mac, even with no
// shots or saves in it.
void AddStatistics(const MatchOutcome& outcome) {
    if (PlayerPtr gk = User.GetPlayer(outcome.keeper.playerId)) {
        gk->stats->mac += 1;
        gk->stats->kurtaris += outcome.keeper.saves;
    }
    for (const MatchOutcome::Line& line : outcome.shooters) {
        if (PlayerPtr p = User.GetPlayer(line.playerId)) {
            p->stats->mac += 1;
            p->stats->sut += line.shots;
            p->stats->gol += line.goals;
        }
    }
}

void RecordCompetitionMatch(const MatchOutcome& outcome) {
    // Past the last week the week counter would run beyond the fixture and the group would
    // never be complete again.
    if (CurrentCareerState() != CareerState::nextMatch) return;
    const Phase phase = League::phase;
    // Read before IncGroupsWeek moves the counter: after two played weeks this is 3, and the
    // counter becomes 3 further down.
    const int week = League::GetNextWeek(phase);
    const bool clubCup = League::IsOrg(Org::CL) || League::IsOrg(Org::EL);
    // Draws get a weight in a league, in a group phase and in every phase of the two club cups.
    // Home advantage is passed on for the club cups alone.
    const bool drawFactor =
        GameContext::matchMode == MatchMode::league || phase == Phase::groups || clubCup;
    League::PlayGroupsWeekMatches(phase, week, clubCup, drawFactor);
    League::IncGroupsWeek(phase);
    GameContext::gameCount += 1;
    // The simulation has just given this match a random result along with the rest of its week, so
    // the real one must be written afterwards or it would be lost.
    RecordResult(*GameContext::match, outcome);
    AddStatistics(outcome);
    League::score += TotalXP(outcome);
}

void RecordFriendly(const MatchOutcome& outcome) {
    RecordResult(*GameContext::match, outcome);
    // Just the club or the national half is overwritten below, so the stored record is loaded
    // first to carry the other half into the next save.
    if (!FMGameData::current) FMGameData::Load();
    FMGameData& fm = *FMGameData::current;
    const int teamId = User.team ? User.team->id : 0;
    // The first team decides the half, and a match without one counts as national. The new score
    // replaces the old one even when it is lower.
    if (GameContext::match->team1 && GameContext::match->team1->tur == TeamType::club) {
        fm.club_score = TotalXP(outcome);
        fm.club_team_id = teamId;
        fm.club_match = GameContext::match;
    } else {
        fm.nat_score = TotalXP(outcome);
        fm.nat_team_id = teamId;
        fm.nat_match = GameContext::match;
    }
}

}  // namespace

int WinXP(const MatchOutcome& outcome) {
    if (outcome.userGoals() > outcome.rivalGoals()) return 3;
    return outcome.userGoals() == outcome.rivalGoals() ? 1 : 0;
}

// A 2-1 win with 4 defensive and 6 offensive XP gives 4 + 6 + 3 = 13; the same match drawn gives
// 11.
int TotalXP(const MatchOutcome& outcome) {
    return outcome.defensiveXP + outcome.offensiveXP + WinXP(outcome);
}

Status SaveGame(const MatchOutcome& outcome) {
    RecordGame(outcome);
    return StoreGame();
}

void RecordGame(const MatchOutcome& outcome) {
    if (!GameContext::match) return;
    switch (GameContext::matchMode) {
        case MatchMode::league:
        case MatchMode::tournament:
            RecordCompetitionMatch(outcome);
            break;
        case MatchMode::friendly:
            RecordFriendly(outcome);
            break;
        default:
            break;
    }
}

Status StoreGame() {
    if (!GameContext::match) return Status::Ok();
    switch (GameContext::matchMode) {
        case MatchMode::league:
        case MatchMode::tournament: {
            Status saved = GameData::Save();
            // The score goes out only after a successful save, so a failed write reports nothing
            // and a later retry does.
            if (saved.ok() && League::org) Board::ReportScore(League::org->kod, League::score);
            return saved;
        }
        case MatchMode::friendly:
            return FMGameData::Save();
        default:
            return Status::Ok();
    }
}

}  // namespace MatchEnd
