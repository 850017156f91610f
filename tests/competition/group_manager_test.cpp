// A group's fixture, week counter and standings.
#include <gtest/gtest.h>

#include "competition/group_manager.h"
#include "match/geom.h"
#include "team_builders.h"

namespace {

std::vector<std::string> StandingNames(const GroupManager& group) {
    std::vector<std::string> names;
    for (const auto& row : group.stats) names.push_back(row->team->ad);
    return names;
}

std::vector<PtsUp> Marks(const GroupManager& group) {
    std::vector<PtsUp> marks;
    for (const auto& row : group.stats) marks.push_back(row->up);
    return marks;
}

// Records a result as if the week had been played.
void SetResult(GroupManager& group, int week, int home_id, int homeGoals, int awayGoals) {
    // GetMatch finds a team on either side, but goals are stored by side, so the home id is
    // checked before the score is written. A failed assert leaves this helper, not the test that
    // called it.
    DataMatchPtr match = group.GetMatch(week, home_id);
    ASSERT_NE(match, nullptr);
    ASSERT_EQ(match->t1_id, home_id);
    match->durum = 1;
    match->skor1 = homeGoals;
    match->skor2 = awayGoals;
}

// A group whose week-1 home teams are known: teams [Zeta 1, Alpha 2] at home in week 1 ...
GroupManager FourTeamGroup() {
    // Seeded before Create so that any random choice made while the fixture is drawn repeats on
    // each run.
    Geom::Seed(42);
    GroupManager group;
    // The id and phase must be set before Create, which stamps them on the matches it makes.
    group.id = 2;
    group.phase = Phase::groups;
    group.Create(
        {MakeTeam(1, "Zeta"), MakeTeam(2, "alpha"), MakeTeam(3, "Mu"), MakeTeam(4, "Beta")}, 1);
    return group;
}

TEST(GroupManager, CreateStampsTheFixtureAndRanksAlphabetically) {
    GroupManager group = FourTeamGroup();
    EXPECT_EQ(group.name(), "C");
    // One round of four teams is 4 * 3 / 2 = 6 matches, two in each of three weeks.
    ASSERT_EQ(group.matches.size(), 6u);
    for (const auto& m : group.matches) {
        EXPECT_EQ(m->grp_id, 2);
        EXPECT_EQ(m->phase, Phase::groups);
        ASSERT_NE(m->team1, nullptr);
        EXPECT_EQ(m->team1, group.GetTeam(m->t1_id));
        EXPECT_EQ(m->team2, group.GetTeam(m->t2_id));
    }
    // The name order ignores case. A plain byte comparison would put "alpha" last, because
    // lower-case letters come after upper-case ones in ASCII.
    EXPECT_EQ(StandingNames(group), (std::vector<std::string>{"alpha", "Beta", "Mu", "Zeta"}));
    // Never ranked before, so every row is marked down at its first ranking.
    EXPECT_EQ(Marks(group), std::vector<PtsUp>(4, PtsUp::down));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(group.stats[i]->num, i + 1);
}

TEST(GroupManager, NamesFollowTheGroupLetters) {
    GroupManager group;
    // Ids 0, 1 and 7 land on A, B and H; id 8 is past the letters and falls back to its one-based
    // number, 9.
    const std::pair<int, const char*> cases[] = {{0, "A"}, {1, "B"}, {7, "H"}, {8, "9"}};
    for (const auto& [id, name] : cases) {
        group.id = id;
        EXPECT_EQ(group.name(), name);
    }
}

TEST(GroupManager, StandingsFollowPointsFromTheFirstWeek) {
    GroupManager group = FourTeamGroup();
    // Week 1: the first match goes 0-2, the second is drawn 1-1.
    const auto week1 = group.GetWeekMatches(1);
    ASSERT_EQ(week1.size(), 2u);
    SetResult(group, 1, week1[0]->t1_id, 0, 2);
    SetResult(group, 1, week1[1]->t1_id, 1, 1);
    group.UpdateStats();  // still week 0: played results do not reorder yet
    EXPECT_EQ(StandingNames(group), (std::vector<std::string>{"alpha", "Beta", "Mu", "Zeta"}));

    // Leaving week 0 switches the ranking from names to points: the away winner has 3, the drawn
    // teams 1 each, the home loser 0 with a goal difference of 0 - 2 = -2.
    group.IncWeek();
    group.UpdateStats();
    EXPECT_EQ(group.stats[0]->takim_id, week1[0]->t2_id);
    EXPECT_EQ(group.stats[3]->takim_id, week1[0]->t1_id);
    EXPECT_EQ(group.stats[0]->p, 3);
    EXPECT_EQ(group.stats[1]->p, 1);
    EXPECT_EQ(group.stats[2]->p, 1);
    EXPECT_EQ(group.stats[3]->av, -2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(group.stats[i]->num, i + 1);
}

TEST(GroupManager, LevelRowsKeepTheirPreviousOrderAndMarksShowMoves) {
    GroupManager group;
    group.Create({MakeTeam(1, "Zeta"), MakeTeam(2, "Alpha")}, 2);
    // Either team may be drawn at home first, so the scores below are written for both cases: Zeta
    // wins 1-0 if it hosts and 0-1 if it travels.
    const int home1 = group.GetWeekMatches(1)[0]->t1_id;
    const int away1 = home1 == 1 ? 2 : 1;

    // Zeta wins week 1 and goes ahead of Alpha.
    SetResult(group, 1, home1, home1 == 1 ? 1 : 0, home1 == 1 ? 0 : 1);
    group.IncWeek();
    group.UpdateStats();
    EXPECT_EQ(StandingNames(group), (std::vector<std::string>{"Zeta", "Alpha"}));
    EXPECT_EQ(Marks(group), (std::vector<PtsUp>{PtsUp::up, PtsUp::down}));

    // Alpha wins the return by the same score: level on everything, so Zeta stays first.
    SetResult(group, 2, away1, away1 == 2 ? 1 : 0, away1 == 2 ? 0 : 1);
    group.IncWeek();
    group.UpdateStats();
    // Each side has one win and one defeat by a single goal, so the comparison gives 0. The
    // previous ranking then keeps Zeta first; name order would put Alpha ahead.
    EXPECT_EQ(group.stats[0]->CompareTo(*group.stats[1]), 0);
    EXPECT_EQ(StandingNames(group), (std::vector<std::string>{"Zeta", "Alpha"}));
    EXPECT_EQ(Marks(group), (std::vector<PtsUp>{PtsUp::fix, PtsUp::fix}));
}

TEST(GroupManager, WeekCountersOfATwoLeggedTie) {
    GroupManager group;
    group.Create(MakeTeams(2), 2);
    EXPECT_EQ(group.weekCount(), 2);
    struct Step {
        int week, nextWeek;
        bool completed;
    };
    // Indexed by the raw counter. At counter 3 week and nextWeek stay capped at 2, while
    // isCompleted, true at 2, is false again.
    const Step steps[] = {{1, 1, false}, {1, 2, false}, {2, 2, true}, {2, 2, false}};
    for (int played = 0; played < 4; ++played) {
        EXPECT_EQ(group.GetWeek(), played);
        EXPECT_EQ(group.week(), steps[played].week) << played;
        EXPECT_EQ(group.nextWeek(), steps[played].nextWeek) << played;
        EXPECT_EQ(group.isCompleted(), steps[played].completed) << played;
        group.IncWeek();
    }
    group.ResetWeek();
    EXPECT_EQ(group.GetWeek(), 0);
    group.SetWeek(2);
    EXPECT_TRUE(group.isCompleted());
}

TEST(GroupManager, FewerThanTwoTeamsIsCompleteAtOnce) {
    // With no opponent there are no weeks, so a counter of 0 already equals the week count; a lone
    // team still gets its table row.
    for (int count : {0, 1}) {
        GroupManager group;
        group.Create(MakeTeams(count), 2);
        EXPECT_EQ(group.weekCount(), 0) << count;
        EXPECT_TRUE(group.isCompleted()) << count;
        EXPECT_EQ(group.stats.size(), static_cast<size_t>(count));
    }
}

TEST(GroupManager, QueriesFindMatchesByWeekTeamAndState) {
    GroupManager group = FourTeamGroup();
    const DataMatchPtr first = group.matches[0];
    first->durum = 1;

    EXPECT_EQ(group.GetMatches(MatchFindType::all).size(), 6u);
    EXPECT_EQ(group.GetMatches(MatchFindType::played), std::vector<DataMatchPtr>{first});
    EXPECT_EQ(group.GetMatches(MatchFindType::unplayed).size(), 5u);
    // Each team meets the other three once: 3 matches, 1 of them now played and 2 left.
    EXPECT_EQ(group.GetTeamMatches(MatchFindType::all, first->t2_id).size(), 3u);
    EXPECT_EQ(group.GetTeamMatches(MatchFindType::played, first->t2_id),
              std::vector<DataMatchPtr>{first});
    EXPECT_EQ(group.GetTeamMatches(MatchFindType::unplayed, first->t2_id).size(), 2u);
    EXPECT_EQ(group.GetMatch(1, first->t2_id), first);
    EXPECT_EQ(group.GetMatch(4, first->t2_id), nullptr);
    EXPECT_EQ(group.GetMatch(1, 99), nullptr);
    // Matches are stored week by week, two each, so week 3 sits at indexes 4 and 5. Asking for a
    // week outside the fixture gives an empty list here and null from GetMatch.
    EXPECT_EQ(group.GetWeekMatches(3),
              (std::vector<DataMatchPtr>{group.matches[4], group.matches[5]}));
    EXPECT_TRUE(group.GetWeekMatches(0).empty());
    EXPECT_EQ(group.GetTeam(99), nullptr);
    EXPECT_EQ(group.GetTeamStats(99), nullptr);
    ASSERT_NE(group.GetTeamStats(3), nullptr);
    EXPECT_EQ(group.GetTeamStats(3)->team, group.GetTeam(3));
}

TEST(GroupManager, PlayWeekMatchesPlaysOnlyThatWeekAndSkipsMissingTeams) {
    GroupManager group = FourTeamGroup();
    group.matches[1]->team2 = nullptr;  // a team gone from the reference data
    group.PlayWeekMatches(1, false, false);
    EXPECT_EQ(group.matches[0]->durum, 1);
    EXPECT_EQ(group.matches[1]->durum, 0);
    for (size_t i = 2; i < group.matches.size(); ++i) EXPECT_EQ(group.matches[i]->durum, 0);
}

}  // namespace
