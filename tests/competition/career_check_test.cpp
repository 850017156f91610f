// Real saves with one edited value: each one is damaged, left out of the saved-games list with
// a log line that names the file and the field, and never opened.
#include <climits>
#include <functional>

#include "career_fixture.h"
#include "competition/career_check.h"
#include "competition/competition_setup.h"
#include "competition/game_data.h"
#include "competition/match_end.h"
#include "competition/saved_games.h"
#include "competition/tournament_start.h"
#include "core/data_file.h"
#include "engine/log.h"

namespace {

using CareerCheckTest = CareerTest;

// The home side is t1, so comparing its id with the user's team tells which of the two goal counts
// becomes 2; the other keeps its default. User.team must already be set, so a career has to be
// started first.
MatchOutcome Won(const DataMatch& match) {
    MatchOutcome o;
    o.userIsHome = match.t1_id == User.team->id;
    (o.userIsHome ? o.homeGoals : o.awayGoals) = 2;
    return o;
}

// Plays the user's next matches (all of them with -1) and leaves the career in its file.
void Play(int matches) {
    // Counting up from 0 does not meet -1, so with -1 the loop runs until Prepare has no match
    // left and the break ends it. With 5 it stops after five saved matches, or earlier if the
    // season runs out.
    for (int i = 0; i != matches; ++i) {
        DataMatchPtr match = NextMatch::Prepare(
            GameContext::matchMode == MatchMode::none ? MatchMode::league : GameContext::matchMode);
        if (!match) break;
        // ASSERT macros need a function that returns void, and a failure leaves only that
        // function. This is why the helpers here return nothing.
        ASSERT_TRUE(MatchEnd::SaveGame(Won(*match)).ok());
    }
}

// The user gets the fourth team and the league is played over a single round, which keeps the
// season short. matchMode is set before Play because Play passes it on to Prepare.
void StartLeague(const char* code, int matches) {
    DataOrgPtr org = DataManager::CreateOrg(code);
    auto teams = NewOrg::StartNewOrg(*org);
    ASSERT_TRUE(LeagueStart::DoStart(org, teams[3], teams, 1).ok());
    GameContext::matchMode = MatchMode::league;
    Play(matches);
}

// CreatePlayoff has to draw the ties first, since DoStart then starts the career from them. The
// user is the first team of the zone's list.
void StartCup(const char* code, int matches) {
    DataOrgPtr org = DataManager::CreateOrg(code);
    auto teams = NewOrg::StartNewOrg(*org);
    ASSERT_TRUE(CupStart::CreatePlayoff(org, teams[0], teams));
    ASSERT_TRUE(CupStart::DoStart(org, teams[0]).ok());
    GameContext::matchMode = MatchMode::tournament;
    Play(matches);
}

// One row of a table: a label for the trace, a change made in place to a record loaded from a real
// save, and a piece of text that must turn up in the log.
struct Edit {
    const char* what;
    std::function<void(GameData&)> apply;
    const char* field;  // what the log line names
};

}  // namespace

TEST_F(CareerCheckTest, EditedValuesMakeACareerDamaged) {
    // The expected text holds index and value where the row fixes both, as with "matches[0].hafta
    // 2147483647" for INT_MAX. It is shorter where they depend on the league: matches.back() has
    // no fixed index, and weekCount + 1 no fixed number. Phases are logged as numbers, so
    // Phase::final appears as 7.
    const Edit edits[] = {
        {"a week far past the end", [](GameData& g) { g.matches[0]->hafta = INT_MAX; },
         "matches[0].hafta 2147483647"},
        {"a week past the end", [](GameData& g) { g.matches.back()->hafta = 224; }, ".hafta 224"},
        {"week zero", [](GameData& g) { g.matches[1]->hafta = 0; }, "matches[1].hafta 0"},
        {"a score at the limit", [](GameData& g) { g.matches[0]->skor1 = INT_MAX; },
         "matches[0].skor1"},
        {"a negative score", [](GameData& g) { g.matches[2]->skor2 = -1; }, "matches[2].skor2"},
        {"XP at the limit", [](GameData& g) { g.score = INT_MAX; }, "score 2147483647"},
        {"saves at the limit", [](GameData& g) { g.playerStats[0]->kurtaris = INT_MAX; },
         "playerStats[0].kurtaris"},
        {"an unknown competition", [](GameData& g) { g.org_id = 99; }, "org_id 99"},
        {"an unknown parent", [](GameData& g) { g.parentOrg_id = 99; }, "parentOrg_id 99"},
        {"an unknown team", [](GameData& g) { g.team_id = 999999; }, "team_id 999999"},
        {"an unknown opponent", [](GameData& g) { g.matches[4]->t2_id = 999999; },
         "matches[4].t2_id"},
        {"a team against itself", [](GameData& g) { g.matches[4]->t2_id = g.matches[4]->t1_id; },
         "matches[4].t2_id"},
        {"a group out of order", [](GameData& g) { g.matches[3]->grp_id = 5; },
         "matches[3].grp_id 5"},
        {"a group before the first", [](GameData& g) { g.matches[0]->grp_id = -1; },
         "matches[0].grp_id -1"},
        {"a match of another phase", [](GameData& g) { g.matches[3]->phase = Phase::final; },
         "matches[3].phase 7"},
        {"no such phase", [](GameData& g) { g.phase = Phase(42); }, "phase 42"},
        {"a result that is half there", [](GameData& g) { g.matches[0]->durum = 2; },
         "matches[0].durum 2"},
        {"the week past the season", [](GameData& g) { g.week = g.weekCount + 1; }, "week "},
        {"a longer season", [](GameData& g) { g.weekCount = INT_MAX; }, "weekCount 2147483647"},
        {"a league with a knock-out", [](GameData& g) { g.eliminated = true; }, "eliminated"},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        // Every row begins with a new league that writes game_5 again, so the edit of the row
        // before cannot carry over.
        StartLeague("GL", 5);
        auto record = DataFile::LoadClass<GameData>("game_5");
        ASSERT_NE(record, nullptr);
        edit.apply(*record);
        ASSERT_TRUE(DataFile::SaveClass("game_5", *record).ok());
        // The league just played is still in memory. It is cleared here so that the check of
        // League::org at the end of the loop can show that Open loaded nothing.
        League::Initialize(nullptr, nullptr);

        // Capturing starts after the setup, so the counts below cover only what listing the
        // careers logs.
        engine::log::Capture log;
        EXPECT_TRUE(SavedGames::List().leagues.empty());
        EXPECT_EQ(log.Count("career file game_5 is damaged: "), 1);
        // Exactly one line may name the field. On failure the first captured line is printed, with
        // a guard for the case that nothing was logged.
        EXPECT_EQ(log.Count(edit.field), 1) << (log.lines().empty() ? "" : log.lines()[0].text);
        // Open gets the edited record directly, not through the list, so it has to refuse the
        // record by itself.
        EXPECT_EQ(SavedGames::Open(*record), SavedGames::Opened::damaged);
        EXPECT_EQ(League::org, nullptr);
    }
}

// The reported hang: the first match of a finished season moved to the last possible week.
TEST_F(CareerCheckTest, AFinishedSeasonWithAnEditedWeekIsNotOpened) {
    StartLeague("TSL", -1);
    auto record = DataFile::LoadClass<GameData>("game_7");
    ASSERT_NE(record, nullptr);
    // Confirms that the season really was played to its end, the state this test is about, before
    // the week is edited.
    ASSERT_EQ(record->week, record->weekCount);
    record->matches[0]->hafta = INT_MAX;
    // FirstFault returns an empty string for a sound record and a description of the problem
    // otherwise.
    EXPECT_NE(CareerCheck::FirstFault(*record), "");
    EXPECT_EQ(SavedGames::Open(*record), SavedGames::Opened::damaged);
}

TEST_F(CareerCheckTest, CupFilesAreCheckedAgainstTheirCompetition) {
    const Edit edits[] = {
        {"a play-off in the groups", [](GameData& g) { g.phase = Phase::groups; }, "phase 3"},
        {"a third meeting",
         [](GameData& g) {
             // The copy goes in at index 1 and pushes the real second leg to index 2. The same two
             // teams then meet three times, and the match at index 2 is the one reported.
             g.matches.insert(g.matches.begin() + 1, std::make_shared<DataMatch>(*g.matches[0]));
         },
         "matches[2].t2_id"},
        {"the user out of the phase",
         [](GameData& g) {
             // The first play-off opponent, who is not in the second play-off.
             const DataMatch& m = *g.matches[0];
             // Both changes are needed: this opponent does play in the first play-off, so it is
             // out of place only once the phase has moved on to the second.
             g.phase = Phase::playoff2;
             g.team_id = m.t1_id == g.team_id ? m.t2_id : m.t1_id;
         },
         "team_id"},
        {"both legs in one week", [](GameData& g) { g.matches[1]->hafta = g.matches[0]->hafta; },
         "plays twice that week"},
        {"a leg against a club",
         [](GameData& g) {
             // Only the first leg is changed. The second still names the real opponent, so the tie
             // now holds the user, team 1 and that opponent, and the third team shows up at
             // matches[1].
             DataMatch& m = *g.matches[0];
             (m.t1_id == g.team_id ? m.t2_id : m.t1_id) = 1;
         },
         "matches[1]: its group has too many teams"},
        {"another zone's cup", [](GameData& g) { g.org_id = 14; }, "cannot play CA16"},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        StartCup("EU16", 1);
        auto record = DataFile::LoadClass<GameData>("game_13");
        ASSERT_NE(record, nullptr);
        // The record must be sound before the edit; otherwise the damage reported below could have
        // another cause.
        ASSERT_EQ(CareerCheck::FirstFault(*record), "");
        edit.apply(*record);
        ASSERT_TRUE(DataFile::SaveClass("game_13", *record).ok());

        engine::log::Capture log;
        EXPECT_TRUE(SavedGames::List().cups.empty());
        EXPECT_EQ(log.Count("career file game_13 is damaged: "), 1);
        EXPECT_EQ(log.Count(edit.field), 1) << (log.lines().empty() ? "" : log.lines()[0].text);
    }
}

// A sound record under another competition's name would be saved over that competition's file.
TEST_F(CareerCheckTest, ACareerInAnotherCompetitionsFileIsDamaged) {
    StartCup("EU16", 1);
    auto record = DataFile::LoadClass<GameData>("game_13");
    ASSERT_NE(record, nullptr);
    // Nothing inside the record changes, only the file name, so the problem can be found only by
    // comparing its ids with the name it was loaded from.
    ASSERT_TRUE(DataFile::SaveClass("game_12", *record).ok());
    engine::log::Capture log;
    SavedCareers careers = SavedGames::List();
    // The genuine game_13 is still in the folder and must stay listed; one bad file does not hide
    // the others.
    ASSERT_EQ(careers.cups.size(), 1u);
    EXPECT_EQ(careers.cups[0].first->org_id, 13);
    EXPECT_EQ(
        log.Count("career file game_12 is damaged: org_id and parentOrg_id belong to game_13"), 1);
}

TEST_F(CareerCheckTest, ATournamentKeepsTheGroupsOfItsFormat) {
    DataOrgPtr org = DataManager::CreateOrg("EU16");
    auto entry =
        TournamentStart::StartTournament(0, org, org, NewOrg::StartNewOrg(*org)[4]->id, {});
    // The groups have to be drawn before DoStart, which starts the tournament from the same entry.
    ASSERT_TRUE(TournamentStart::DoCreateGroups(entry));
    ASSERT_TRUE(TournamentStart::DoStart(entry).ok());
    GameContext::matchMode = MatchMode::tournament;
    Play(1);
    auto record = DataFile::LoadClass<GameData>("game_13_2");
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(CareerCheck::FirstFault(*record), "");
    // Group B's first match (the sixth of all) against a team of group A.
    GameData edited = *record;
    // Copying a GameData copies its match pointers, not the matches. The entry gets a match of its
    // own here, or the next line would change the original record as well.
    edited.matches[6] = std::make_shared<DataMatch>(*record->matches[6]);
    edited.matches[6]->t1_id = record->matches[0]->t1_id;
    // The message is matched in two pieces because the text between them is not pinned by this
    // test.
    EXPECT_NE(CareerCheck::FirstFault(edited).find("matches[6] team"), std::string::npos);
    EXPECT_NE(CareerCheck::FirstFault(edited).find("in two groups of one phase"),
              std::string::npos);
    // A round of 16 drawn before the groups.
    edited = *record;
    // Edited was just reset from the untouched record, so the group error is gone and the phase is
    // the only thing wrong. Phase::roundOf16 is logged as 4, the number after Phase::groups.
    edited.matches[0] = std::make_shared<DataMatch>(*record->matches[0]);
    edited.matches[0]->phase = Phase::roundOf16;
    EXPECT_NE(CareerCheck::FirstFault(edited).find("matches[0].phase 4"), std::string::npos);
}
