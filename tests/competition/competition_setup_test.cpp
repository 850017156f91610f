/*
 * Checks how competitions are set up, from choosing the teams to preparing the first match. The
 * tests take a competition's teams from StartNewOrg, pass them to the league or cup start, and
 * then read the result from the shared League, User, Rival and GameContext state or from the
 * career file. That state has to be clean before each of them, which the fixture's SetUp takes
 * care of. The continental entry rules need none of it and are tested as a plain function of
 * position and file.
 */
#include "competition/competition_setup.h"

#include <set>

#include "career_fixture.h"
#include "competition/game_data.h"
#include "core/data_file.h"

namespace {

using CompetitionSetup = CareerTest;

// A set drops repeated ids, so its size equals that of the list only when no team occurs twice.
std::set<int> Ids(const std::vector<DataTeamPtr>& teams) {
    std::set<int> ids;
    for (const auto& t : teams) ids.insert(t->id);
    return ids;
}

}  // namespace

TEST_F(CompetitionSetup, MixedLeagueDrawsTwentyIncludingTheUser) {
    DataOrgPtr org = DataManager::CreateOrg("MXL");
    auto pool = NewOrg::StartNewOrg(*org);
    // The loop below reaches index 27, and with at least 40 teams the draw of 20 leaves many out.
    ASSERT_GE(pool.size(), 40u);
    for (int round = 0; round < 10; ++round) {
        DataTeamPtr mine = pool[size_t(round * 3)];
        auto field = LeagueStart::SelectMixedTeams(mine, pool, org->takim_say);
        ASSERT_EQ(field.size(), 20u);
        // The user's team has to come first in the field, not just somewhere in it.
        EXPECT_EQ(field.front(), mine);
        EXPECT_EQ(Ids(field).size(), 20u);  // no team twice
    }
}

TEST_F(CompetitionSetup, StartingALeagueDeletesOnlyItsCupFile) {
    DataOrgPtr org = DataManager::CreateOrg("SL");
    // Plain text is enough here, as the old files only need to exist: one is overwritten by the
    // new season, the other deleted.
    ASSERT_TRUE(DataFile::SaveString("game_1", "old season").ok());
    ASSERT_TRUE(DataFile::SaveString("game_1_2", "old cup").ok());
    auto teams = NewOrg::StartNewOrg(*org);
    ASSERT_TRUE(LeagueStart::DoStart(org, teams[3], teams, 2).ok());
    EXPECT_FALSE(DataFile::Exists("game_1_2"));
    auto saved = DataFile::LoadClass<GameData>("game_1");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->team_id, teams[3]->id);
    // Twenty teams need 19 weeks a round, so two rounds take 38 weeks of 10 matches, 380 in all.
    EXPECT_EQ(saved->matches.size(), 380u);
    EXPECT_EQ(saved->weekCount, 38);
    EXPECT_EQ(League::group()->teamCount(), 20);
    EXPECT_EQ(User.team->id, teams[3]->id);
}

TEST_F(CompetitionSetup, WeekCountLabels) {
    // A round takes one week fewer than there are teams: 17 for 18 teams, and 34 for two rounds.
    EXPECT_EQ(LeagueStart::WeekCountLabel(18, 1), "Week Count : 17");
    EXPECT_EQ(LeagueStart::WeekCountLabel(18, 2), "Week Count : 34");
}

TEST_F(CompetitionSetup, PlayOffOpponentsAreTwoWeakTeamsOfTheZone) {
    for (const char* code : {"RU18", "EU16", "CA16"}) {
        DataOrgPtr org = DataManager::CreateOrg(code);
        auto teams = NewOrg::StartNewOrg(*org);
        int started = 0;
        for (const DataTeamPtr& mine : teams) {
            // A failed draw is skipped here but not forgiven, since the count after the loop must
            // equal the number of teams.
            if (!CupStart::CreatePlayoff(org, mine, teams)) continue;
            ++started;
            auto tie1 = League::GetGroups(Phase::playoff1);
            auto tie2 = League::GetGroups(Phase::playoff2);
            // Each pass draws again in the same League, so a single group per phase also shows
            // that earlier draws do not pile up.
            ASSERT_EQ(tie1.size(), 1u);
            ASSERT_EQ(tie2.size(), 1u);
            // The user may stand on either side of the tie, so the opponent is the team whose id
            // differs.
            DataTeamPtr a =
                tie1[0]->teams[0]->id == mine->id ? tie1[0]->teams[1] : tie1[0]->teams[0];
            DataTeamPtr b =
                tie2[0]->teams[0]->id == mine->id ? tie2[0]->teams[1] : tie2[0]->teams[0];
            EXPECT_NE(a->id, mine->id) << code;
            EXPECT_NE(a->id, b->id) << code;
            for (const DataTeamPtr& o : {a, b}) {
                EXPECT_EQ(o->bolge, mine->bolge);
                EXPECT_TRUE(o->torba == 0 || o->torba == 4) << o->ad;
            }
            // Two weeks mean a tie of two legs.
            EXPECT_EQ(tie1[0]->weekCount(), 2);
        }
        EXPECT_EQ(started, int(teams.size())) << code << ": every team of the zone can start";
    }
}

TEST_F(CompetitionSetup, NextMatchSetsTheRivalAndTheContext) {
    DataOrgPtr org = DataManager::CreateOrg("GL");
    auto teams = NewOrg::StartNewOrg(*org);
    ASSERT_TRUE(LeagueStart::DoStart(org, teams[0], teams, 1).ok());
    DataMatchPtr match = NextMatch::Prepare(MatchMode::league);
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->hafta, 1);
    EXPECT_TRUE(match->t1_id == User.team->id || match->t2_id == User.team->id);
    const int rival = match->t1_id == User.team->id ? match->t2_id : match->t1_id;
    EXPECT_EQ(Rival.team->id, rival);
    // This compares pointers: the context must hold the very match Prepare returned, not a copy.
    EXPECT_EQ(GameContext::match, match);
    EXPECT_EQ(GameContext::matchMode, MatchMode::league);
}

TEST(ContinentalEntry, ChoicesByFinalPosition) {
    // Positions 1 to 3 may choose either cup, 4 to 6 only EL, and 7 none. An existing file leaves
    // no choice, even for the champion.
    const std::tuple<int, bool, std::vector<std::string>> cases[] = {
        {1, false, {"CL", "EL"}}, {3, false, {"CL", "EL"}}, {4, false, {"EL"}},
        {6, false, {"EL"}},       {7, false, {}},           {1, true, {}},
    };
    for (const auto& [position, fileExists, expected] : cases) {
        EXPECT_EQ(ContinentalEntry::Choices(position, fileExists), expected) << position;
    }
}
