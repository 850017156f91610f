// The fixture: the circle-method schedule and the teams shuffled into its slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "competition/fixture.h"
#include "match/geom.h"
#include "team_builders.h"

namespace {

using Pairing = std::pair<int, int>;  // home, away

// Groups the slot pairings by week and keeps their order within a week, so a whole schedule can be
// compared with a literal table.
std::vector<std::vector<Pairing>> SlotWeeks(const std::vector<DataManager::Match>& fixture) {
    std::vector<std::vector<Pairing>> weeks;
    for (const DataManager::Match& m : fixture) {
        // Weeks count from 1, so week 3 needs a size of 3 and is stored at index 2.
        if (static_cast<int>(weeks.size()) < m.week) weeks.resize(m.week);
        weeks[m.week - 1].emplace_back(m.homeNum, m.awayNum);
    }
    return weeks;
}

TEST(Fixture, FourSlotsFollowTheCircleWithAlternatingVenues) {
    // The second row is the return round: week 4 repeats week 1 with the venues swapped, so {0, 3}
    // becomes {3, 0}.
    const std::vector<std::vector<Pairing>> expected = {
        {{0, 3}, {1, 2}}, {{2, 0}, {1, 3}}, {{0, 1}, {2, 3}},
        {{3, 0}, {2, 1}}, {{0, 2}, {3, 1}}, {{1, 0}, {3, 2}},
    };
    EXPECT_EQ(SlotWeeks(DataManager::GenerateFixture(4, 2)), expected);
    const std::vector<std::vector<Pairing>> firstPeriod(expected.begin(), expected.begin() + 3);
    EXPECT_EQ(SlotWeeks(DataManager::GenerateFixture(4, 1)), firstPeriod);
}

TEST(Fixture, PeriodCountOtherThanTwoAddsNoReturnMatches) {
    for (int periods : {0, 1, 3}) {
        // Six teams play 5 weeks of 3 matches, 15 in all; return matches would make it 30.
        EXPECT_EQ(DataManager::GenerateFixture(6, periods).size(), 15u) << periods;
    }
}

TEST(Fixture, TwoTeamTieIsOneMatchEachWay) {
    Geom::Seed(3);
    const auto matches = DataManager::CreateFixture(MakeTeams(2), 2);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0]->hafta, 1);
    EXPECT_EQ(matches[1]->hafta, 2);
    // Which team opens at home depends on the shuffle, so the second match is compared with the
    // first and not with fixed ids.
    EXPECT_EQ(matches[1]->t1_id, matches[0]->t2_id);
    EXPECT_EQ(matches[1]->t2_id, matches[0]->t1_id);
    EXPECT_NE(matches[0]->t1_id, matches[0]->t2_id);
}

TEST(Fixture, EighteenTeamSeasonMeetsEveryPairOnceAtEachVenue) {
    Geom::Seed(18);
    const auto matches = DataManager::CreateFixture(MakeTeams(18), 2);
    // 34 weeks of 9 matches make 306.
    ASSERT_EQ(matches.size(), 306u);

    std::map<Pairing, int> weekOf;
    std::map<int, std::set<int>> playingInWeek;
    for (size_t i = 0; i < matches.size(); ++i) {
        const DataMatch& m = *matches[i];
        EXPECT_EQ(m.id, static_cast<int>(i) + 1);
        EXPECT_EQ(m.hafta, static_cast<int>(i / 9) + 1);  // 9 matches a week, weeks in order
        EXPECT_EQ(m.grp_id, 0);
        EXPECT_EQ(m.phase, Phase::none);
        EXPECT_EQ(m.durum, 0);
        EXPECT_EQ(m.skor1 + m.skor2, 0);
        // The key is the ordered pair of home and away, so emplace fails only if the same teams
        // meet twice at the same venue.
        EXPECT_TRUE(weekOf.emplace(Pairing{m.t1_id, m.t2_id}, m.hafta).second)
            << m.t1_id << "-" << m.t2_id << " twice";
        // The insert fails if a team already plays in that week.
        EXPECT_TRUE(playingInWeek[m.hafta].insert(m.t1_id).second);
        EXPECT_TRUE(playingInWeek[m.hafta].insert(m.t2_id).second);
    }
    EXPECT_EQ(playingInWeek.size(), 34u);
    EXPECT_EQ(weekOf.size(), 18u * 17u);  // every ordered pair of distinct teams
    for (const auto& [pair, week] : weekOf) {
        // Only the first half is walked, as each of its matches leads to the return match 17 weeks
        // later: week 1 to week 18, week 17 to week 34.
        if (week > 17) continue;
        EXPECT_EQ(weekOf.at({pair.second, pair.first}), week + 17);
    }
}

TEST(Fixture, OddTeamCountLeavesOneSlotIdleEachWeek) {
    const auto fixture = DataManager::GenerateFixture(5, 1);
    const auto weeks = SlotWeeks(fixture);
    // Five slots give 4 weeks of 2 matches, so 8 matches for 10 possible pairs.
    ASSERT_EQ(weeks.size(), 4u);
    std::map<Pairing, int> meetings;
    for (const auto& week : weeks) {
        ASSERT_EQ(week.size(), 2u);
        // Slot 0 has to play in each week, so the idle place falls to one of the other slots.
        const bool slot0Plays = std::any_of(week.begin(), week.end(), [](const Pairing& p) {
            return p.first == 0 || p.second == 0;
        });
        EXPECT_TRUE(slot0Plays);
        // Sorting the two slots makes 1-3 and 3-1 the same pair, whatever the venue.
        for (const Pairing& p : week) ++meetings[std::minmax(p.first, p.second)];
    }
    const bool someTwice = std::any_of(meetings.begin(), meetings.end(),
                                       [](const auto& entry) { return entry.second == 2; });
    EXPECT_TRUE(someTwice);
    EXPECT_LT(meetings.size(), 10u);  // some of the 10 pairs never meet
}

TEST(Fixture, FewerThanTwoTeamsPlayNothing) {
    for (int count : {0, 1}) {
        EXPECT_TRUE(DataManager::GenerateFixture(count, 2).empty()) << count;
        EXPECT_TRUE(DataManager::CreateFixture(MakeTeams(count), 2).empty()) << count;
    }
}

TEST(Fixture, NullTeamRecordsTakeNoSlot) {
    std::vector<DataTeamPtr> teams = MakeTeams(2);
    // The null goes between the two teams, so it has to be skipped and not just cut off at the
    // end. If it took a slot, the schedule would be drawn up for three.
    teams.insert(teams.begin() + 1, nullptr);
    const auto matches = DataManager::CreateFixture(teams, 1);
    ASSERT_EQ(matches.size(), 1u);
    // The shuffle decides who is at home, so the ids are compared in sorted order.
    EXPECT_EQ(std::minmax(matches[0]->t1_id, matches[0]->t2_id), std::minmax(1, 2));
}

TEST(Fixture, TeamsAreShuffledIntoTheSlots) {
    // Over many draws every team of four opens the fixture at home at least once.
    std::set<int> openers;
    Geom::Seed(7);
    // A team missing from 200 fair draws is practically impossible, and the fixed seed makes the
    // outcome the same on each run.
    for (int i = 0; i < 200; ++i)
        openers.insert(DataManager::CreateFixture(MakeTeams(4), 1)[0]->t1_id);
    EXPECT_EQ(openers, (std::set<int>{1, 2, 3, 4}));
}

TEST(Fixture, SelectRandomNumSkipsUsedNumbers) {
    Geom::Seed(11);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        // The numbers run from 0 to 4; without 0 and 2 that leaves 1, 3 and 4, and all three must
        // turn up over the draws.
        const int num = DataManager::SelectRandomNum(5, {0, 2});
        EXPECT_TRUE(num == 1 || num == 3 || num == 4) << num;
        drawn.insert(num);
    }
    EXPECT_EQ(drawn.size(), 3u);
    // With every number used, or none to choose from, the result is -1 and not an endless search.
    // The order of the used numbers does not matter.
    EXPECT_EQ(DataManager::SelectRandomNum(2, {1, 0}), -1);
    EXPECT_EQ(DataManager::SelectRandomNum(0, {}), -1);
}

}  // namespace
