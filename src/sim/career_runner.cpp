/*
 * Plays careers without real matches: it picks a score, builds the outcome a match would have
 * given, and hands it to the normal saving code. A career must first be started or opened; the
 * season and tournament loops then ask for the career state, play one match at a time through
 * PlayNextMatch, and stop when the state says so. The running career lives in the shared League
 * and User state, not in the runner, which holds only its policy, reload choice, callbacks and
 * match count. Failures come back as a Status and end the loop.
 */
#include "sim/career_runner.h"

#include "competition/career_state.h"
#include "competition/competition_setup.h"
#include "competition/game_data.h"
#include "competition/league.h"
#include "competition/match_end.h"
#include "competition/saved_games.h"
#include "competition/season_end.h"
#include "competition/tournament.h"
#include "competition/tournament_start.h"
#include "core/data_file.h"
#include "core/settings.h"
#include "data/data_manager.h"
#include "data/squads.h"
#include "math/random.h"
#include "modes/freekick/match_rules.h"
#include "modes/freekick/score.h"

namespace {

// Goals of the user's side and the rival's, chosen by the policy.
std::pair<int, int> ChooseGoals(const Results& results) {
    // For a win or a loss the winner's goals are drawn first, from 1 up because a side with none
    // cannot win, and they then bound the loser's. A draw uses one number for both sides.
    switch (results.policy) {
        case ResultPolicy::score:
            return {results.mine, results.theirs};
        case ResultPolicy::win: {
            int mine = Geom::Randomize(1, 6);
            return {mine, Geom::Randomize(0, mine)};
        }
        case ResultPolicy::lose: {
            int theirs = Geom::Randomize(1, 6);
            return {Geom::Randomize(0, theirs), theirs};
        }
        case ResultPolicy::draw: {
            int both = Geom::Randomize(0, 6);
            return {both, both};
        }
        // Leaves the switch for the two independent draws below.
        case ResultPolicy::random:
            break;
    }
    return {Geom::Randomize(0, 6), Geom::Randomize(0, 6)};
}

// The user's side as a match would count it: the goals spread over the shooters.
MatchOutcome BuildOutcome(int homeGoals, int awayGoals, bool userIsHome) {
    MatchOutcome outcome;
    outcome.homeGoals = homeGoals;
    outcome.awayGoals = awayGoals;
    outcome.userIsHome = userIsHome;
    outcome.offensiveXP = outcome.userGoals() * Score::GetScore(ScoreType::offensive);
    std::vector<PlayerPtr> aces = User.GetAcePlayers();
    if (!aces.empty()) {
        // The first ace keeps goal. The last figure is the five shots of a side less the goals let
        // in: 2 conceded gives 3. It is held at 0 because the rival can have 6 goals.
        outcome.keeper = {aces.front()->data->id, 0, 0, std::max(0, 5 - outcome.rivalGoals())};
    }
    for (size_t i = 1; i < aces.size(); ++i)
        outcome.shooters.push_back({aces[i]->data->id, 1, 0, 0});
    // Goals are dealt in turn, so 5 goals over three shooters become 2, 2 and 1. With no shooters
    // the loop must not run, since the remainder would divide by zero.
    for (int g = 0; g < outcome.userGoals() && !outcome.shooters.empty(); ++g) {
        outcome.shooters[size_t(g) % outcome.shooters.size()].goals += 1;
    }
    return outcome;
}

// Exactly one digit from 0 to 5; an empty text, "6" and "12" are all refused.
std::optional<int> Goals(std::string_view text) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '5') return std::nullopt;
    return text[0] - '0';
}

MatchMode ModeOfPhase() {
    // A league season is the one competition without phases.
    return League::phase == Phase::none ? MatchMode::league : MatchMode::tournament;
}

// Null without a team or a group, which the week counts below turn into 0.
GroupManagerPtr UserGroup() {
    return User.team ? League::GetGroup(League::phase, User.team->id) : nullptr;
}

}  // namespace

std::optional<Results> Results::Parse(std::string_view text) {
    // The fixed-score policy has no word of its own; it is chosen by writing a score.
    for (auto [name, policy] : {std::pair{"random", ResultPolicy::random},
                                {"win", ResultPolicy::win},
                                {"draw", ResultPolicy::draw},
                                {"lose", ResultPolicy::lose}}) {
        if (text == name) return Results(policy);
    }
    // The first dash splits the text: "3-1" gives 3 and 1, while "3-1-2" leaves "1-2" for the
    // rival and is refused.
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::optional<int> mine = Goals(text.substr(0, dash));
    const std::optional<int> theirs = Goals(text.substr(dash + 1));
    if (!mine || !theirs) return std::nullopt;
    Results results(ResultPolicy::score);
    results.mine = *mine;
    results.theirs = *theirs;
    return results;
}

// Positions come from the table row; 0 stands for no group, no team or no row.
int CareerRunner::UserPosition() {
    auto group = League::group();
    if (!group || !User.team) return 0;
    auto row = group->GetTeamStats(User.team->id);
    return row ? row->num : 0;
}

Status CareerRunner::StartLeague(const DataOrgPtr& org, const DataTeamPtr& team, int period) {
    // Set before any match is played, because BuildOutcome takes the XP of a goal from Score. The
    // other ways into a career do the same.
    Score::Initialize(GameLevel::hard, GameMode::freeKick);
    return LeagueStart::DoStart(org, team, NewOrg::StartNewOrg(*org), period);
}

Status CareerRunner::PlayLeagueSeason() {
    while (CurrentCareerState() == CareerState::nextMatch) {
        if (Status s = PlayNextMatch(MatchMode::league); !s.ok()) return s;
        // The league screens recompute the table each time they open after a match.
        League::UpdateAllGroupsStats();
    }
    // The loop also ends in states other than a finished season, and only a finished one may be
    // concluded.
    if (CurrentCareerState() != CareerState::seasonOver) {
        return Status::Error("the league season has no next match and no end");
    }
    return SeasonEnd::Conclude().saved;
}

Status CareerRunner::StartNationalCup(const DataOrgPtr& org, const DataTeamPtr& team) {
    Score::Initialize(GameLevel::hard, GameMode::freeKick);
    // The play-offs are drawn first; without opponents the cup is not started.
    if (!CupStart::CreatePlayoff(org, team, NewOrg::StartNewOrg(*org))) {
        return Status::Error("no play-off opponents in the zone of " + team->ad);
    }
    return CupStart::DoStart(org, team);
}

// On false, look at both outputs: why is filled when the cup is not offered or the draw fails, and
// saved is then left untouched. When starting the cup fails, the reason is in saved instead.
bool CareerRunner::EnterClubCup(const std::string& code, std::string* why, Status* saved) {
    const int position = UserPosition();
    const bool cupFile = DataFile::Exists(GameData::FileName(0, League::orgId()));
    auto choices = ContinentalEntry::Choices(position, cupFile);
    if (std::find(choices.begin(), choices.end(), code) == choices.end()) {
        *why = "position " + std::to_string(position) + " does not qualify for " + code;
        return false;
    }
    auto entry = TournamentStart::StartTournament(0, League::org, DataManager::CreateOrg(code),
                                                  User.team->id, {});
    if (!TournamentStart::DoCreateGroups(entry)) {
        *why = "the draw of " + code + " ran out of teams";
        return false;
    }
    *saved = TournamentStart::DoStart(entry);
    Emit("entered " + code);
    return saved->ok();
}

Status CareerRunner::EnterFinalTournament() {
    std::vector<int> opponents;
    // Takes the teams of all the play-off groups except the user's own, while League still holds
    // those groups.
    for (const auto& group : League::groups) {
        for (const DataTeamPtr& t : group->teams) {
            if (t->id != User.team->id) opponents.push_back(t->id);
        }
    }
    // Said while the play-offs are still the running competition, so they can be reported.
    Emit("play-offs won");
    auto entry = TournamentStart::StartTournament(League::score, League::org, League::org,
                                                  User.team->id, opponents);
    if (!TournamentStart::DoCreateGroups(entry)) {
        return Status::Error("the draw of the final tournament ran out of teams");
    }
    Emit("final tournament");
    return TournamentStart::DoStart(entry);
}

Status CareerRunner::PlayTournament() {
    for (;;) {
        // The tournament screen recomputes the standings each time it opens after a match.
        League::UpdateAllGroupsStats();
        // Judged before the state is read, since the verdict can move the career to another phase.
        Tournament::StatusResult judged = Tournament::CheckTournamentStatus();
        if (!judged.saved.ok()) return judged.saved;
        if (judged.verdict == Tournament::Verdict::advanced) Emit("advanced");
        switch (CurrentCareerState()) {
            case CareerState::nextMatch:
                if (Status s = PlayNextMatch(MatchMode::tournament); !s.ok()) return s;
                break;
            case CareerState::playoffsWon:
                // A file under the organisation's own id in both places means the final tournament
                // was already entered, so this run ends here without starting it again.
                if (DataFile::Exists(GameData::FileName(League::orgId(), League::orgId()))) {
                    return Status::Ok();
                }
                // The break leaves only the switch, so the next pass judges and plays the
                // tournament just entered.
                if (Status s = EnterFinalTournament(); !s.ok()) return s;
                break;
            case CareerState::eliminated:
                // A career that was already out when opened has the state but no fresh verdict, so
                // the event is sent only when the elimination has just been judged.
                if (judged.verdict == Tournament::Verdict::eliminated) Emit("eliminated");
                return Status::Ok();
            case CareerState::seasonOver:
                return SeasonEnd::Conclude().saved;
            default:
                return Status::Error("the user has no match in the current phase");
        }
    }
}

Status CareerRunner::PlayNextMatch(MatchMode mode) {
    // Counts over the runner's whole life, not per competition; the 501st call fails before a
    // match is prepared.
    if (++_played > kMaxMatches) {
        return Status::Error("no end after " + std::to_string(kMaxMatches) + " matches");
    }
    DataMatchPtr match = NextMatch::Prepare(mode);
    if (!match) return Status::Error("the user has no match this week");
    const bool userIsHome = match->t1_id == User.team->id;
    auto [mine, theirs] = ChooseGoals(_results);
    // Turns the user's view into home and away: a 2-1 win away from home becomes 1-2.
    int home = userIsHome ? mine : theirs;
    int away = userIsHome ? theirs : mine;
    // A level knockout match goes to sudden death, which always ends with a winner.
    const bool suddenDeath = MatchRules::CheckExtraTime(mode, match->phase, home, away);
    // Adds one goal to a side picked at random, so 2-2 becomes 3-2 or 2-3. A draw policy can
    // therefore still win or lose a knockout match.
    if (suddenDeath) (Geom::RandomResult0() ? home : away) += 1;

    MatchOutcome outcome = BuildOutcome(home, away, userIsHome);
    PlayedMatch played{match->phase, match->hafta, match->t1_id, match->t2_id,
                       home,         away,         suddenDeath,  MatchEnd::TotalXP(outcome)};
    // Saving comes before reloading, which reads that file back, and both come before the
    // callback, so a match that fails to save or reload is not reported.
    if (Status s = MatchEnd::SaveGame(outcome); !s.ok()) return s;
    if (_reload) {
        if (Status s = Reload(); !s.ok()) return s;
    }
    if (onMatch) onMatch(played);
    return Status::Ok();
}

std::string CareerRunner::OpenSaved(const std::string& file) {
    // Its matches are counted as the new careers' are.
    Score::Initialize(GameLevel::hard, GameMode::freeKick);
    // The three checks run from cheapest to fullest, each with its own message: the file exists,
    // its record can be read, and the record opens as the running career.
    if (!DataFile::Exists(file)) return "there is no saved career " + file;
    GameDataPtr record = SavedGames::Read(file);
    if (!record) return "the saved career " + file + " is damaged";
    if (SavedGames::Open(*record) == SavedGames::Opened::damaged) {
        return "the saved career " + file + " does not open";
    }
    return {};
}

// Ok does not promise the week was reached: the loop also stops when the user has no next match. A
// week already played returns at once.
Status CareerRunner::PlayToWeek(int week) {
    while (CurrentCareerState() == CareerState::nextMatch && PlayedWeeks() < week) {
        if (Status s = PlayNextMatch(ModeOfPhase()); !s.ok()) return s;
        // Brings the tables up to date after each match, as the season and tournament loops do.
        League::UpdateAllGroupsStats();
    }
    return Status::Ok();
}

Status CareerRunner::PlayToEnd() {
    // The mode is chosen once, from the phase the career is in at the call.
    return ModeOfPhase() == MatchMode::league ? PlayLeagueSeason() : PlayTournament();
}

int CareerRunner::PlayedWeeks() {
    GroupManagerPtr group = UserGroup();
    return group ? group->GetWeek() : 0;
}

int CareerRunner::WeekCount() {
    GroupManagerPtr group = UserGroup();
    return group ? group->weekCount() : 0;
}

Status CareerRunner::Reload() {
    // The name comes from the running career, so it has to be taken before Load replaces that
    // career with the record.
    const std::string file = GameData::FileName(League::orgId(), League::parentOrgId());
    GameDataPtr record = DataFile::LoadClass<GameData>(file);
    if (!record) return Status::Error("the career file " + file + " could not be read back");
    if (Status loaded = GameData::Load(*record); !loaded.ok()) {
        return Status::Error("the career file " + file + " read back damaged: " + loaded.message());
    }
    return Status::Ok();
}
