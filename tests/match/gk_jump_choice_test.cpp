/*
 * Pins the goalkeeper's decisions as plain functions of numbers: which save suits a ball, whether
 * to jump or step, where to step, how often to be slow and which hand takes the ball. No scene or
 * loop runs; a Goal is built only to read its points. Several tables have rows on both sides of a
 * limit, so a moved limit fails a row. State names are templates in which @ marks the side:
 * ChooseJump and ReverseJumpState return them unfilled, WithSide fills them, and CatchHandFor is
 * given names already filled.
 */
#include "match/gk_jump_choice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "match/goal.h"

namespace {

using GkChoice::CatchHand;

// A ball at height h and distance d, and the jump expected for it. The state keeps its @, because
// ChooseJump gets no side.
struct JumpCase {
    float h, d;
    const char* state;
    float offset;
    // In the rows below this is 0.5 while d is under 0.5 and 2.5 from there on, whatever the
    // height.
    float reachCap;
};

class JumpTable : public ::testing::TestWithParam<JumpCase> {};

TEST_P(JumpTable, HeightAndDistanceChooseTheSave) {
    const JumpCase& c = GetParam();
    const GkChoice::Jump jump = GkChoice::ChooseJump(c.h, c.d);
    // Parameterised cases are named by index unless told otherwise, so h and d are printed to
    // identify the failing row.
    EXPECT_EQ(jump.state, c.state) << "h " << c.h << " d " << c.d;
    EXPECT_FLOAT_EQ(jump.forwardOffset, c.offset) << "h " << c.h << " d " << c.d;
    EXPECT_FLOAT_EQ(jump.reachCap, c.reachCap) << "h " << c.h << " d " << c.d;
}

// Rows 1.49 and 1.5 enclose the height where the catch gives way to k_plonjon_@. At 2.1 height no
// longer decides alone: d 0.2 still allows k_top_al_4, d 0.4 does not.
INSTANTIATE_TEST_SUITE_P(
    StraightAtTheKeeper, JumpTable,
    ::testing::Values(JumpCase{0.3f, 0.2f, "k_top_al_@_yer", 0.3f, 0.5f},
                      JumpCase{0.7f, 0.2f, "k_top_al_yat_@", 0.3f, 0.5f},
                      JumpCase{1.49f, 0.49f, "k_top_al_yat_@", 0.3f, 0.5f},
                      JumpCase{1.5f, 0.2f, "k_plonjon_@", 0.3f, 0.5f},
                      JumpCase{2.1f, 0.2f, "k_top_al_4", 0.3f, 0.5f},
                      // Too far off the body for the two-handed catch above the head.
                      JumpCase{2.1f, 0.4f, "k_top_cel_@_hav_2", 0.5f, 0.5f},
                      JumpCase{2.3f, 0.1f, "k_top_cel_@_hav_2", 0.5f, 0.5f}));

// Here distance weighs as much as height: h 1.6 is k_plonjon_@ at d 0.6 but k_ziplama_@_3_3 at d
// 1.0. At d 2.0 the rows are all long jumps, and heights 0.5, 1.2 and 2.0 pick 3_1, 3_2 and 3_3.
INSTANTIATE_TEST_SUITE_P(
    AwayFromTheKeeper, JumpTable,
    ::testing::Values(JumpCase{0.5f, 0.5f, "k_top_al_@_yer", 0.3f, 2.5f},
                      JumpCase{1.6f, 0.6f, "k_plonjon_@", 0.3f, 2.5f},
                      // The dive's band is open at 1.5, so a ball right there is a long jump.
                      JumpCase{1.5f, 0.6f, "k_ziplama_@_3_3", 0.3f, 2.5f},
                      JumpCase{1.6f, 1.0f, "k_ziplama_@_3_3", 0.3f, 2.5f},
                      JumpCase{1.0f, 1.4f, "k_top_cel_@_hav", 0.3f, 2.5f},
                      JumpCase{2.0f, 1.0f, "k_top_cel_@_hav_2", 0.5f, 2.5f},
                      JumpCase{3.0f, 1.0f, "k_ziplama_@_3_3", 0.3f, 2.5f},
                      JumpCase{0.5f, 2.0f, "k_ziplama_@_3_1", 0.3f, 2.5f},
                      JumpCase{1.2f, 2.0f, "k_ziplama_@_3_2", 0.3f, 2.5f},
                      JumpCase{2.0f, 2.0f, "k_ziplama_@_3_3", 0.3f, 2.5f}));

TEST(GkChoice, SideFillsTheTemplate) {
    EXPECT_EQ(GkChoice::WithSide("k_top_al_@_yer", true), "k_top_al_sol_yer");
    EXPECT_EQ(GkChoice::WithSide("k_ziplama_@_3_2", false), "k_ziplama_sag_3_2");
    // A name without @ comes back unchanged, so a caller need not test for the mark first.
    EXPECT_EQ(GkChoice::WithSide("k_top_al_4", false), "k_top_al_4");
}

// The draw picks the kind of save and the height picks within it. Draws 0 and 3 give length 1, 4
// and 9 give length 2; with draw 3, height 1.19 yields k_top_al_@_yer and 1.2 yields
// k_top_cel_@_hav. State and length come from separate functions, so both must be given the same
// draw or they will not match.
TEST(GkChoice, ReverseJumpDrawDecidesLengthAndSave) {
    struct Case {
        float h;
        int r;
        const char* state;
        float length;
    };
    for (const Case& c : {Case{1.0f, 0, "k_top_al_@_yer", 1}, Case{1.19f, 3, "k_top_al_@_yer", 1},
                          Case{1.0f, 4, "k_ziplama_@_3_1", 2}, Case{1.2f, 3, "k_top_cel_@_hav", 1},
                          Case{2.0f, 9, "k_ziplama_@_3_2", 2}}) {
        EXPECT_EQ(GkChoice::ReverseJumpState(c.h, c.r), c.state) << c.h << " " << c.r;
        EXPECT_FLOAT_EQ(GkChoice::ReverseJumpLength(c.r), c.length) << c.r;
    }
    EXPECT_EQ(GkChoice::ReverseJumpChance(GameLevel::easy), 40);
    EXPECT_EQ(GkChoice::ReverseJumpChance(GameLevel::hard), 30);
}

// Only a human shooter on easy raises the chance, to 60 and 40 against 50 and 30 elsewhere. The
// two pc rows are equal because the level must not change the pc's numbers.
TEST(GkChoice, SlowKeeperChanceByShooterDifficultyAndMode) {
    struct Case {
        Shooter shooter;
        GameLevel level;
        int dribbling, setPiece;
    };
    for (const Case& c :
         {Case{Shooter::human, GameLevel::easy, 60, 40},
          Case{Shooter::human, GameLevel::hard, 50, 30}, Case{Shooter::pc, GameLevel::easy, 50, 30},
          Case{Shooter::pc, GameLevel::hard, 50, 30}}) {
        EXPECT_EQ(GkChoice::LowPerformanceChance(c.shooter, c.level, GameMode::dribbling),
                  c.dribbling);
        for (GameMode mode : {GameMode::penalty, GameMode::freeKick})
            EXPECT_EQ(GkChoice::LowPerformanceChance(c.shooter, c.level, mode), c.setPiece);
    }
}

TEST(GkChoice, ProfilesReachLessAndReactLateWhenSlow) {
    EXPECT_FLOAT_EQ(GkChoice::kNormal.maxJumpDistance, 2.5f);
    EXPECT_FLOAT_EQ(GkChoice::kNormal.reflexDuration, 0);
    EXPECT_FLOAT_EQ(GkChoice::kLowPerformance.maxJumpDistance, 1.5f);
    EXPECT_FLOAT_EQ(GkChoice::kLowPerformance.reflexDuration, 0.15f);
    // Speed and acceleration are compared by order alone, so they can be tuned while the slow
    // profile stays below the normal one.
    EXPECT_LT(GkChoice::kLowPerformance.fullVel, GkChoice::kNormal.fullVel);
    EXPECT_LT(GkChoice::kLowPerformance.acceleration, GkChoice::kNormal.acceleration);
}

// Both limits must hold at once. Height 4.0 is already out even near the middle, and a low ball is
// out at 4.25 to the side though 4.2 is in.
TEST(GkChoice, OnlyLowNearBallsAreDivedAt) {
    const glm::vec2 center = Goal().center;
    EXPECT_TRUE(GkChoice::InJumpRange(3.9f, center, {55, 4.2f}));
    EXPECT_FALSE(GkChoice::InJumpRange(4.0f, center, {55, 1}));
    EXPECT_FALSE(GkChoice::InJumpRange(1.0f, center, {55, 4.25f}));
    EXPECT_FALSE(GkChoice::InJumpRange(1.0f, center, {0, 0}));
}

TEST(GkChoice, JumpsWhenTheBallArrivesOrFeetCannotGetThere) {
    struct Case {
        float d1, d2, v;
        bool jump;
        const char* why;
    };
    // The ball needs d2 / v seconds. In the third row that is 2.0 / 20 = 0.1 s against 2.0 / 7 =
    // 0.29 s on foot, so he jumps; in the fourth it is 0.5 s against 0.14 s, so he steps. The
    // fifth would also be too late on foot, but the reach check overrules it. The last has no
    // arrival time at all, since v is 0, and must give false.
    for (const Case& c : {
             Case{0.3f, 1.9f, 10, true, "at the spot, ball 0.19 s away"},
             Case{0.3f, 3.0f, 10, false, "at the spot, ball still far"},
             Case{2.0f, 2.0f, 20, true, "ball there before the keeper on foot"},
             Case{1.0f, 10, 20, false, "time to step across"},
             Case{3.0f, 0.5f, 25, false, "beyond a dive's reach"},
             Case{0.3f, 0, 0, false, "ball at rest"},
         }) {
        EXPECT_EQ(GkChoice::MustJump(c.d1, c.d2, c.v, 7), c.jump) << c.why;
    }
}

TEST(GkChoice, StepTargetByDistanceFromTheGoalCentre) {
    const Goal goal;
    const glm::vec2 center = goal.center;
    const glm::vec2 keeper = goal.gkPoint;
    struct Case {
        glm::vec2 target;
        glm::vec2 step;
        const char* why;
    };
    // Six metres out counts as wide, while the 4 m row below is still pulled in to 3 m, so the
    // switch between the two rules lies between them.
    const glm::vec2 far{55, 6};
    for (const Case& c : {
             Case{far, keeper + glm::normalize(far - keeper) * 1.5f, "wide: 1.5 m toward it"},
             Case{{55, 4}, {54.4f, 3}, "4 m out: slide along the line to 3 m"},
             Case{{55, -3.5f}, {54.4f, -3}, "left side: slide to -3 m"},
             Case{{54.4f, 1}, {54.4f, 1}, "near: to the point itself"},
             Case{{55, 3}, {55, 3}, "3 m out: to the point itself"},
         }) {
        const std::optional<glm::vec2> step = GkChoice::StepTarget(keeper, center, c.target);
        // Stops the test here on an empty result, because the next lines dereference it.
        ASSERT_TRUE(step.has_value()) << c.why;
        EXPECT_NEAR(step->x, c.step.x, 1e-4f) << c.why;
        EXPECT_NEAR(step->y, c.step.y, 1e-4f) << c.why;
    }
    // A target this close to the middle asks for no step, which is told by an empty optional, not
    // by the keeper's own position.
    EXPECT_FALSE(GkChoice::StepTarget(keeper, center, {54.5f, 0.2f}).has_value());
}

// For the k_top_al catches the hand is opposite in name to the side: sol gives right, sag gives
// left. k_plonjon gives nearer on either side, and states that do not catch give none.
TEST(GkChoice, CatchingStatesNameTheHand) {
    struct Case {
        const char* state;
        CatchHand hand;
    };
    for (const Case& c :
         {Case{"k_top_al_yat_sol", CatchHand::right}, Case{"k_top_al_sol_yer", CatchHand::right},
          Case{"k_top_al_yat_sag", CatchHand::left}, Case{"k_top_al_sag_yer", CatchHand::left},
          Case{"k_top_al_4", CatchHand::nearer}, Case{"k_plonjon_sol", CatchHand::nearer},
          Case{"k_plonjon_sag", CatchHand::nearer}, Case{"k_top_cel_sol_hav", CatchHand::none},
          Case{"k_ziplama_sag_3_1", CatchHand::none}, Case{"idle", CatchHand::none}}) {
        EXPECT_EQ(GkChoice::CatchHandFor(c.state), c.hand) << c.state;
    }
}

}  // namespace
