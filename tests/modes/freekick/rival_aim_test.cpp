/*
 * Checks how the rival's shots are aimed, in two halves. The draw functions pick small whole
 * numbers at random within limits set by the game level, and the end functions turn such numbers
 * into a target point without any chance of their own. That split lets the aiming tests pass in
 * chosen numbers and expect exact points, while the draw tests sample many times and compare the
 * extremes. Ground positions are 2D, with y holding the sideways coordinate that the 3D targets
 * carry in z.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "match/direction_sets.h"
#include "match/geom_random.h"
#include "modes/freekick/rival_aim.h"

namespace {

using SetPieceLayout::GoalPosts;

class RivalAimTest : public ::testing::Test {
  protected:
    // The direction sets must be filled before a test passes Vector::attack on, and the fixed seed
    // makes the sampled draws repeat from run to run.
    RivalAimTest() {
        Vector::Initialize();
        Geom::Seed(7);
    }

    GoalPosts goal;
};

// The smallest and largest values a draw gives over many tries.
struct Span {
    // Starting from the opposite extremes makes the first Add set both ends, so no separate empty
    // case is needed.
    int low = INT_MAX;
    int high = INT_MIN;
    void Add(int v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

TEST_F(RivalAimTest, AFreeKickOnHardGoesIntoTheCornerFartherFromTheKeeper) {
    const GameLevel hard = GameLevel::hard;
    // The keepers stand 0.6 m in front of the goal line at x = 55, at mirrored distances from the
    // middle, so the two targets can be compared draw by draw.
    const glm::vec2 keeperLeft(54.4f, -1.5f), keeperRight(54.4f, 1.5f);
    // The loops run through every pair a hard draw can give: a from 1 to 15 and b from 1 to 7, the
    // limits that the draw test below confirms.
    for (int a = 1; a < 16; ++a) {
        for (int b = 1; b < 8; ++b) {
            const glm::vec3 right =
                RivalAim::FreeKickEnd(hard, keeperLeft, goal, Vector::attack, {a, b});
            const glm::vec3 left =
                RivalAim::FreeKickEnd(hard, keeperRight, goal, Vector::attack, {a, b});
            // Between 0.15 outside and 1.25 inside the far post, 2.3 to 2.9 high.
            EXPECT_GE(right.z, 3.75f - 1.25f - 1e-4f);
            EXPECT_LE(right.z, 3.75f + 0.15f + 1e-4f);
            // The same draw has to give mirrored targets, so the side is chosen by the keeper
            // alone and never shifts the distance or the height.
            EXPECT_NEAR(left.z, -right.z, 1e-4f);
            EXPECT_GE(right.y, 2.3f - 1e-4f);
            EXPECT_LE(right.y, 2.9f + 1e-4f);
            EXPECT_EQ(right.x, 55);
        }
    }
    // A keeper in the middle counts as nearer the left corner only when strictly so.
    EXPECT_LT(RivalAim::FreeKickEnd(hard, {54.4f, 0}, goal, Vector::attack, {1, 1}).z, 0);
}

TEST_F(RivalAimTest, EasyFreeKicksStartFartherOutAndHigherAndSpreadMore) {
    const glm::vec2 keeperLeft(54.4f, -1.5f);
    // The lowest and highest easy draws mark the corners of the target area. From a = 1 to 20 the
    // target moves 1.9 m inward, and from b = 1 to 15 it drops 1.4 m, which is 0.1 m a step.
    const glm::vec3 widest =
        RivalAim::FreeKickEnd(GameLevel::easy, keeperLeft, goal, Vector::attack, {1, 1});
    const glm::vec3 deepest =
        RivalAim::FreeKickEnd(GameLevel::easy, keeperLeft, goal, Vector::attack, {20, 15});
    EXPECT_NEAR(widest.z, 3.75f + 0.4f, 1e-4f);
    EXPECT_NEAR(widest.y, 3.4f, 1e-4f);
    EXPECT_NEAR(deepest.z, 3.75f - 1.5f, 1e-4f);
    EXPECT_NEAR(deepest.y, 2.0f, 1e-4f);
}

TEST_F(RivalAimTest, EachDrawCoversExactlyItsRange) {
    struct Ranges {
        Span a, b, c;
        bool left = false, right = false;
    };
    for (GameLevel level : {GameLevel::hard, GameLevel::easy}) {
        // Fresh spans for each level keep the wider easy ranges and the hard ones from mixing.
        Ranges freeKick, penalty, dribble;
        // With at most 47 values in a range, 4000 tries leave practically no chance of missing an
        // end, so the checks can ask for exact limits and not just bounds.
        for (int i = 0; i < 4000; ++i) {
            const RivalAim::FreeKickDraw f = RivalAim::DrawFreeKick(level);
            freeKick.a.Add(f.a);
            freeKick.b.Add(f.b);
            const RivalAim::PenaltyDraw p = RivalAim::DrawPenalty(level);
            penalty.b.Add(p.b);
            penalty.c.Add(p.c);
            (p.toLeft ? penalty.left : penalty.right) = true;
            const RivalAim::DribbleDraw d = RivalAim::DrawDribble(level);
            dribble.a.Add(d.a);
            dribble.b.Add(d.b);
        }
        const bool hard = level == GameLevel::hard;
        SCOPED_TRACE(hard ? "hard" : "easy");
        EXPECT_EQ(freeKick.a.low, 1);
        EXPECT_EQ(freeKick.a.high, hard ? 15 : 20);
        EXPECT_EQ(freeKick.b.low, 1);
        EXPECT_EQ(freeKick.b.high, hard ? 7 : 15);
        EXPECT_EQ(penalty.b.low, 1);
        // PenaltyEnd reads b in tenths of a metre from the centre, so 40 means 4.0 m, already 0.25
        // m outside a post at 3.75 m.
        EXPECT_EQ(penalty.b.high, hard ? 40 : 47);
        EXPECT_EQ(penalty.c.low, 1);
        EXPECT_EQ(penalty.c.high, hard ? 26 : 34);
        EXPECT_TRUE(penalty.left && penalty.right);
        // The range crosses zero because the sign picks the side of the post: -4 aims 0.4 m
        // outside it and 7 aims 0.7 m inside.
        EXPECT_EQ(dribble.a.low, hard ? -4 : -6);
        EXPECT_EQ(dribble.a.high, hard ? 7 : 9);
        EXPECT_EQ(dribble.b.low, 2);
        EXPECT_EQ(dribble.b.high, hard ? 33 : 39);
    }
}

TEST_F(RivalAimTest, APenaltyCanMissWideOrHigh) {
    // Hard: up to 4.0 m from the centre and 2.6 m high; easy: 4.7 m and 3.4 m.
    const glm::vec3 hardLeft = RivalAim::PenaltyEnd(goal, {true, 40, 26});
    EXPECT_NEAR(hardLeft.z, -4.0f, 1e-4f);
    EXPECT_NEAR(hardLeft.y, 2.6f, 1e-4f);
    const glm::vec3 easyRight = RivalAim::PenaltyEnd(goal, {false, 47, 34});
    EXPECT_NEAR(easyRight.z, 4.7f, 1e-4f);
    EXPECT_NEAR(easyRight.y, 3.4f, 1e-4f);
    EXPECT_GT(easyRight.z, goal.right.y);  // wide of the post
    const glm::vec3 low = RivalAim::PenaltyEnd(goal, {false, 1, 1});
    EXPECT_NEAR(low.z, 0.1f, 1e-4f);
    EXPECT_NEAR(low.x, 55, 1e-4f);
}

TEST_F(RivalAimTest, ADribbleShotAimsInsideOrOutsideEachPost) {
    // From the left side the near post is the left one.
    const RivalAim::DribbleTargets fromLeft = RivalAim::DribbleEnds({44, -6}, goal, {-4, 33});
    EXPECT_NEAR(fromLeft.nearCorner.z, -3.75f - 0.4f, 1e-4f);  // a negative a lies outside
    EXPECT_NEAR(fromLeft.farCorner.z, 3.75f + 0.4f, 1e-4f);
    EXPECT_NEAR(fromLeft.nearCorner.y, 3.3f, 1e-4f);
    // A ball level with the centre counts as nearer the right post.
    const RivalAim::DribbleTargets central = RivalAim::DribbleEnds({44, 0}, goal, {5, 2});
    EXPECT_NEAR(central.nearCorner.z, 3.75f - 0.5f, 1e-4f);
    EXPECT_NEAR(central.farCorner.z, -3.75f + 0.5f, 1e-4f);
}

// Distance is measured square to the line: at x = 47, a defender at 3.6 is about 0.81 m from 4.42,
// and one at 3.3 about 1.11 m. The defender behind the ball is only 0.17 m from the line if it is
// extended backwards, so that case shows that just the stretch ahead of the ball counts.
TEST_F(RivalAimTest, TheNearCornerIsOpenWhenTheDefenderStandsAMetreClearOfTheLineToThePost) {
    struct Case {
        glm::vec2 ball, defender;
        bool open;
        const char* what;
    };
    // From (40, 5) the line to the right post passes x = 47 at z = 4.42.
    for (const Case& c : {
             Case{{40, 5}, {47, 4.4f}, false, "on the line"},
             Case{{40, 5}, {47, 3.6f}, false, "0.8 m off it"},
             Case{{40, 5}, {47, 3.3f}, true, "1.1 m off it"},
             Case{{40, 5}, {47, 5.5f}, true, "1.1 m off on the outside"},
             Case{{40, 5}, {38, 5}, true, "behind the ball"},
             Case{{40, -5}, {47, -4.4f}, false, "on the line to the left post"},
             Case{{40, -5}, {47, 4.4f}, true, "guarding the other post"},
         }) {
        EXPECT_EQ(RivalAim::NearCornerOpen(c.ball, c.defender, goal), c.open) << c.what;
    }
}

TEST_F(RivalAimTest, ShotSpeedsComeFromTheFourWholeValuesBelowTheTop) {
    for (const float top : {25.0f, 30.0f}) {
        Span speeds;
        // The cast drops any fraction, so only the whole part is compared. A top of 25 must give
        // 22, 23, 24 and 25, the top itself included.
        for (int i = 0; i < 500; ++i) speeds.Add(int(RivalAim::DrawShotSpeed(top)));
        EXPECT_EQ(speeds.low, int(top) - 3);
        EXPECT_EQ(speeds.high, int(top));
    }
}

}  // namespace
