/*
 * Checks when a shoot-out of five shots a side ends and which side shoots next. The tests hand
 * plain tallies of shots and score to CheckMatchEnd, with a flag for sudden death already running,
 * and compare its answer: play on, go to sudden death or end. The competition is not an argument:
 * a test that depends on it sets League::org first, and the fixture clears it afterwards. Turn
 * order is worked out from the last shooter alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "competition/league.h"
#include "data/org.h"
#include "modes/freekick/match_rules.h"

namespace {

using MatchRules::EndCheck;
using MatchRules::SideTally;

class MatchEndTest : public ::testing::Test {
  protected:
    // League::org is static, so without this the competition of one test would still be running in
    // the next.
    ~MatchEndTest() override { League::org = nullptr; }

    // Makes a new competition with nothing but its code set, replacing the one before.
    static void Running(const std::string& code) {
        League::org = std::make_shared<DataOrg>();
        League::org->kod = code;
    }
};

struct LevelCase {
    const char* what;
    MatchMode matchMode;
    const char* org;
    Phase phase;
    EndCheck expected;
};

TEST_F(MatchEndTest, ALevelScoreAfterFiveEachGoesToSuddenDeathOnlyWhereAllowed) {
    // Both sides have taken five shots and scored three. The phase alone does not decide: a CL
    // semi-final style tie may end level, while a europaCup quarter-final may not.
    const LevelCase cases[] = {
        {"friendly", MatchMode::friendly, "SL", Phase::none, EndCheck::end},
        {"league week", MatchMode::league, "EPL", Phase::none, EndCheck::end},
        {"cup group", MatchMode::tournament, Org::worldCup, Phase::groups, EndCheck::end},
        {"club cup group", MatchMode::tournament, Org::CL, Phase::groups, EndCheck::end},
        {"CL last sixteen", MatchMode::tournament, Org::CL, Phase::roundOf16, EndCheck::end},
        {"EL semi-final", MatchMode::tournament, Org::EL, Phase::semiFinals, EndCheck::end},
        {"CL final", MatchMode::tournament, Org::CL, Phase::final, EndCheck::suddenDeath},
        {"EL final", MatchMode::tournament, Org::EL, Phase::final, EndCheck::suddenDeath},
        {"cup quarter-final", MatchMode::tournament, Org::europaCup, Phase::quarterFinals,
         EndCheck::suddenDeath},
        {"cup final", MatchMode::tournament, Org::americaCup, Phase::final, EndCheck::suddenDeath},
    };
    for (const LevelCase& c : cases) {
        Running(c.org);
        EXPECT_EQ(MatchRules::CheckMatchEnd(false, {5, 3}, {5, 3}, c.matchMode, c.phase),
                  c.expected)
            << c.what;
        // A decided score ends the match everywhere.
        EXPECT_EQ(MatchRules::CheckMatchEnd(false, {5, 3}, {5, 2}, c.matchMode, c.phase),
                  EndCheck::end)
            << c.what;
    }
}

TEST_F(MatchEndTest, FiveShotsEachAreAlwaysTaken) {
    Running(Org::worldCup);
    // However far behind a side is, there is no early end.
    const SideTally partway[][2] = {
        {{0, 0}, {0, 0}}, {{3, 3}, {3, 0}}, {{4, 4}, {4, 0}}, {{5, 5}, {4, 0}}, {{5, 0}, {4, 4}}};
    // In the last pair the home side has missed all five and the away side has scored four of
    // four, yet the fifth away shot is still to be taken.
    for (const auto& [home, away] : partway) {
        EXPECT_EQ(MatchRules::CheckMatchEnd(false, home, away, MatchMode::tournament, Phase::final),
                  EndCheck::playOn)
            << home.shots << "-" << away.shots;
    }
}

// Scores are compared only when both sides have taken the same number of shots. At 6 shots to 5 a
// 4-3 lead plays on; at 6 each it ends the match.
TEST_F(MatchEndTest, SuddenDeathEndsAtTheFirstPairOfShotsThatSeparatesTheSides) {
    struct Case {
        SideTally home, away;
        EndCheck expected;
    };
    const Case cases[] = {
        {{5, 3}, {5, 3}, EndCheck::playOn},  // just started
        {{6, 4}, {5, 3}, EndCheck::playOn},  // the away side still answers
        {{6, 3}, {5, 3}, EndCheck::playOn}, {{6, 4}, {6, 4}, EndCheck::playOn},  // both scored
        {{6, 3}, {6, 3}, EndCheck::playOn},                                      // both missed
        {{6, 4}, {6, 3}, EndCheck::end},    {{9, 5}, {9, 6}, EndCheck::end},
    };
    for (const Case& c : cases) {
        // Whatever the competition: sudden death is already running.
        EXPECT_EQ(MatchRules::CheckMatchEnd(true, c.home, c.away, MatchMode::friendly, Phase::none),
                  c.expected)
            << c.home.shots << ":" << c.home.score << " v " << c.away.shots << ":" << c.away.score;
    }
}

// A null last shooter means that nobody has shot yet. Addresses are compared, so the answer must
// be one of the two teams passed in, not a copy.
TEST(TurnOrderTest, TheHomeSideShootsFirstThenTheSidesAlternate) {
    Team home(nullptr), away(nullptr);
    EXPECT_EQ(&MatchRules::NextShootingSide(nullptr, home, away), &home);
    EXPECT_EQ(&MatchRules::NextShootingSide(&home, home, away), &away);
    EXPECT_EQ(&MatchRules::NextShootingSide(&away, home, away), &home);
}

}  // namespace
