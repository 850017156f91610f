// Simulated results: outcome weights from the strength classes, and the goal limits.
#include <gtest/gtest.h>

#include <array>

#include "competition/group_manager.h"
#include "match/geom.h"
#include "team_builders.h"

namespace {

using Guc = GroupManager::Guc;
using Denklik = GroupManager::Denklik;

DataMatchPtr MakeMatch(int homeGuc, int awayGuc) {
    auto match = std::make_shared<DataMatch>();
    match->t1_id = 1, match->t2_id = 2;
    match->team1 = MakeTeam(1, "Home", homeGuc);
    match->team2 = MakeTeam(2, "Away", awayGuc);
    return match;
}

TEST(PlayMatch, StrengthClassesAndBalance) {
    // Both edges of each class: weak up to 70, medium from 71 to 85, high from 86.
    const std::pair<int, Guc> classes[] = {{0, Guc::zayif}, {70, Guc::zayif},  {71, Guc::orta},
                                           {85, Guc::orta}, {86, Guc::yuksek}, {120, Guc::yuksek}};
    for (const auto& [guc, expected] : classes)
        EXPECT_EQ(GroupManager::GetGuc(guc), expected) << guc;

    // The balance names the pair of classes, not who is at home, so medium against weak gives the
    // same kind of value as weak against medium would.
    EXPECT_EQ(GroupManager::GetDenklik(Guc::orta, Guc::orta), Denklik::denk);
    EXPECT_EQ(GroupManager::GetDenklik(Guc::orta, Guc::zayif), Denklik::zayifOrta);
    EXPECT_EQ(GroupManager::GetDenklik(Guc::zayif, Guc::yuksek), Denklik::zayifYuksek);
    EXPECT_EQ(GroupManager::GetDenklik(Guc::yuksek, Guc::orta), Denklik::ortaYuksek);
}

TEST(PlayMatch, OutcomeWeights) {
    struct Case {
        int g1, g2;
        bool homeFactor, drawFactor;
        std::vector<int> expected;
    };
    // Weights are home, away and, if allowed, draw. The stronger class is multiplied by 1.5, 2 or
    // 2.5, then home advantage adds a tenth: 90 * 2.5 * 1.1 = 247.5, cut to 247. The draw weight
    // comes from the raw strengths, (90 + 60) / 6 = 25, with a divisor of 4 for equal classes.
    const Case cases[] = {
        {90, 60, false, true, {225, 60, 25}},  // high at home to weak: x2.5, draw / 6
        {60, 90, false, true, {60, 225, 25}},  // the stronger side away
        {80, 80, true, true, {88, 80, 40}},    // equal classes, home advantage
        {71, 70, false, true, {106, 70, 28}},  // 106.5 truncated; weak and medium / 5
        {85, 86, false, true, {85, 172, 34}},  // medium and high x2, / 5
        {75, 100, true, false, {82, 200}},     // 82.5 truncated; no draw weight
        {90, 60, true, false, {247, 60}},      // home advantage after the class factor
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GroupManager::OutcomeWeights(c.g1, c.g2, c.homeFactor, c.drawFactor), c.expected)
            << c.g1 << " v " << c.g2;
    }
}

TEST(PlayMatch, WinnersScoreWithinTheClassLimitsAndDrawsOnlyWhenAllowed) {
    // Strengths 60, 80, 95 stand for the weak, medium and high classes.
    const int strengths[] = {60, 80, 95};
    // Rows are the home class and columns the away class, weak to high, in both tables. A high
    // side may score 5 at home to a weak one, which can win there with 1 goal at most.
    const int homeWinLimit[3][3] = {{3, 3, 2}, {4, 3, 3}, {5, 3, 3}};
    const int awayWinLimit[3][3] = {{3, 3, 4}, {2, 3, 3}, {1, 2, 3}};
    Geom::Seed(2024);
    for (int h = 0; h < 3; ++h) {
        for (int a = 0; a < 3; ++a) {
            std::array<bool, 6> homeGoalsSeen{};
            for (int i = 0; i < 2000; ++i) {
                // Together with i % 4 < 2 below, this runs through all four pairs of home and draw
                // flags, 500 times each.
                const bool drawFactor = i % 2 == 1;
                DataMatchPtr match = MakeMatch(strengths[h], strengths[a]);
                GroupManager::PlayMatch(match, i % 4 < 2, drawFactor);
                ASSERT_EQ(match->durum, 1);
                const int home = match->skor1, away = match->skor2;
                if (home == away) {
                    ASSERT_TRUE(drawFactor) << "draw without drawFactor";
                    ASSERT_LE(home, 3);
                    ASSERT_GE(home, 0);
                } else if (home > away) {
                    ASSERT_LE(home, homeWinLimit[h][a]);
                    ASSERT_GE(away, 0);
                    homeGoalsSeen[home] = true;
                } else {
                    ASSERT_LE(away, awayWinLimit[h][a]);
                    ASSERT_GE(home, 0);
                }
            }
            // Checks that the limit is reached and no smaller winning score is left out. It starts
            // at 1 because a winner has at least one goal.
            for (int goals = 1; goals <= homeWinLimit[h][a]; ++goals) {
                EXPECT_TRUE(homeGoalsSeen[goals]) << h << a << " home win with " << goals;
            }
        }
    }
}

TEST(PlayMatch, StrongHomeSideAgainstWeakAway) {
    Geom::Seed(100);
    std::array<int, 6> homeWinsBy{};
    int awayWins = 0;
    for (int i = 0; i < 5000; ++i) {
        // The weights are 100 * 2.5 = 250 to 50 with no draw, so the else branch below is an away
        // win, about one match in six, and its limit of 1 goal forces 0-1.
        DataMatchPtr match = MakeMatch(100, 50);
        GroupManager::PlayMatch(match, false, false);
        if (match->skor1 > match->skor2) {
            // Also keeps the index below inside the six counters.
            ASSERT_LE(match->skor1, 5);
            ++homeWinsBy[match->skor1];
        } else {
            ASSERT_EQ(match->skor1, 0);
            ASSERT_EQ(match->skor2, 1);
            ++awayWins;
        }
    }
    for (int goals = 1; goals <= 5; ++goals) EXPECT_GT(homeWinsBy[goals], 0) << goals;
    EXPECT_GT(awayWins, 0);
}

TEST(PlayMatch, OutcomesFollowTheWeights) {
    // 90 v 60 with draws: 225 : 60 : 25 of 310.
    Geom::Seed(9060);
    // A hundred times the weight total of 310, so about 22500 home wins, 6000 away wins and 2500
    // draws are expected. The tolerance of 0.015 is roughly six standard deviations of the home
    // share.
    const int draws = 31000;
    std::array<int, 3> counts{};
    for (int i = 0; i < draws; ++i) {
        DataMatchPtr match = MakeMatch(90, 60);
        GroupManager::PlayMatch(match, false, true);
        // Slots follow the order of the weights: home win, away win, draw.
        ++counts[match->skor1 > match->skor2 ? 0 : match->skor1 < match->skor2 ? 1 : 2];
    }
    EXPECT_NEAR(counts[0] / double(draws), 225.0 / 310, 0.015);
    EXPECT_NEAR(counts[1] / double(draws), 60.0 / 310, 0.015);
    EXPECT_NEAR(counts[2] / double(draws), 25.0 / 310, 0.015);
}

TEST(PlayMatch, MissingTeamRecordLeavesTheMatchAlone) {
    DataMatchPtr match = MakeMatch(80, 80);
    match->team1 = nullptr;
    GroupManager::PlayMatch(match, true, true);
    EXPECT_EQ(match->durum, 0);
    // Nothing to compare here: the test passes if a null match returns without a crash.
    GroupManager::PlayMatch(nullptr, true, true);
}

}  // namespace
