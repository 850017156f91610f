#include <gtest/gtest.h>

#include <vector>

#include "engine/object.h"
#include "engine/scene.h"
#include "match/direction_sets.h"
#include "match/geom.h"
#include "match/scene_points.h"
#include "modes/freekick/set_piece_layout.h"

namespace {

using SetPieceLayout::GoalPosts;

class SetPieceLayoutTest : public ::testing::Test {
  protected:
    SetPieceLayoutTest() { Vector::Initialize(); }

    // The free-kick spots the match scene ships with.
    static std::vector<glm::vec2> ShotSpots() {
        engine::Scene scene("layout test");
        std::vector<glm::vec2> spots;
        for (engine::Object* root : LoadScenePoints(scene)) {
            if (root->name() != "shot points") continue;
            for (engine::Object* spot : root->children())
                spots.push_back(Geom::V2(spot->transform().position()));
        }
        return spots;
    }

    GoalPosts goal;
};

TEST_F(SetPieceLayoutTest, TheWallStandsNineTwentyFiveFromEverySpotFacingTheBall) {
    const std::vector<glm::vec2> spots = ShotSpots();
    ASSERT_GE(spots.size(), 2u);
    for (const glm::vec2 ball : spots) {
        SCOPED_TRACE(::testing::Message() << "spot " << ball.x << ", " << ball.y);
        const SetPieceLayout::Wall wall = SetPieceLayout::BuildWall(ball, goal, Vector::attack);
        EXPECT_NEAR(glm::distance(wall.centre, ball), 9.25f, 1e-4f);
        EXPECT_GT(wall.centre.x, ball.x);  // between the ball and the goal
        EXPECT_NEAR(glm::length(wall.direction), 1, 1e-5f);
        EXPECT_NEAR(glm::dot(wall.direction, glm::normalize(ball - wall.centre)), 1, 1e-5f);
        // The men half a metre apart across the line to the ball, all moved by the shift.
        const glm::vec2 across = wall.slots[1] - wall.slots[0];
        EXPECT_NEAR(glm::length(across), 0.5f, 1e-4f);
        EXPECT_NEAR(glm::dot(across, wall.direction), 0, 1e-4f);
        EXPECT_NEAR(glm::distance(wall.slots[2] - wall.slots[0], -across), 0, 1e-4f);
        EXPECT_NEAR(glm::distance(wall.slots[0], wall.centre + wall.shift), 0, 1e-4f);
        // The shift goes half a metre toward the near post's side.
        const glm::vec2 nearPost = SetPieceLayout::NearPost(ball, goal);
        EXPECT_NEAR(glm::length(wall.shift), 0.5f, 1e-5f);
        EXPECT_GT(wall.shift.y * nearPost.y, 0);
    }
}

TEST_F(SetPieceLayoutTest, AMidGoalFreeKickCountsAsNearerTheRightPost) {
    const glm::vec2 ball(30.5f, 0);
    EXPECT_EQ(SetPieceLayout::NearPost(ball, goal), goal.right);
    const SetPieceLayout::Wall wall = SetPieceLayout::BuildWall(ball, goal, Vector::attack);
    EXPECT_GT(wall.centre.y, 0);  // toward Goal.right
    EXPECT_EQ(wall.shift, Vector::attack.left * 0.5f);
    const glm::vec2 keeper = SetPieceLayout::KeeperFreeKickSpot(ball, goal, Vector::defence);
    EXPECT_LT(keeper.y, 0);  // toward Goal.left
}

TEST_F(SetPieceLayoutTest, TheKeeperGuardsTheFarHalfALittleOutAndTowardTheBallsSide) {
    // Nearer the left post: the far half is the right one; the quarter metre goes left.
    const glm::vec2 ball(36.87f, -8.45f);
    const glm::vec2 farHalf(55, 1.875f);
    const glm::vec2 expected =
        farHalf + glm::normalize(ball - farHalf) * 0.6f + Vector::defence.left * 0.25f;
    const glm::vec2 keeper = SetPieceLayout::KeeperFreeKickSpot(ball, goal, Vector::defence);
    EXPECT_NEAR(glm::distance(keeper, expected), 0, 1e-4f);
    EXPECT_LT(keeper.x, 55);
    // The mirror spot mirrors the keeper.
    const glm::vec2 mirrored =
        SetPieceLayout::KeeperFreeKickSpot({ball.x, -ball.y}, goal, Vector::defence);
    EXPECT_NEAR(glm::distance(mirrored, glm::vec2(keeper.x, -keeper.y)), 0, 1e-4f);
}

TEST_F(SetPieceLayoutTest, TheCameraGlidesOnTheLineFromTheGoalThroughTheBall) {
    const glm::vec2 ball(32.8f, -10.35f);
    const glm::vec2 start = SetPieceLayout::BehindBall(ball, goal.center, 10);
    EXPECT_NEAR(glm::distance(start, ball), 10, 1e-4f);
    EXPECT_NEAR(glm::distance(start, goal.center), glm::distance(ball, goal.center) + 10, 1e-3f);
}

TEST_F(SetPieceLayoutTest, DribblingStartsLieEitherSideOfTheAreaTowardThePitch) {
    const auto starts = SetPieceLayout::DribblingStarts({38, 0}, glm::vec2(-1, 0), Vector::attack);
    EXPECT_EQ(starts[0], glm::vec2(34.5f, 5.5f));
    EXPECT_EQ(starts[1], glm::vec2(34.5f, -5.5f));
    // The hint goes two metres toward the long centre line, at the ball's height.
    EXPECT_EQ(SetPieceLayout::DribblingHintSpot({34.5f, 0.13f, -5.5f}),
              glm::vec3(34.5f, 0.13f, -3.5f));
}

}  // namespace
