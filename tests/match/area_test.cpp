/*
 * Checks the field's zones against known spots on the pitch: the goal, the three parts of its
 * mouth, the playing area and the camera zone. Each test builds a scene, loads its points and then
 * calls AddArea, after which the polygons are read from the static members of Area. The zones meet
 * along shared edges, so many spots lie right on or just beside an edge to show which side owns
 * it. The camera zone is also reached through a callback on RobotCam, which is static and cleared
 * after each test.
 */
#include "match/area.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "body_test_support.h"
#include "engine/scene.h"
#include "match/goal.h"
#include "match/robot_cam.h"
#include "match/scene_points.h"

namespace {

class FieldZones : public body_test::SceneLoop {
  protected:
    engine::Scene* scene = nullptr;

    void SetUp() override {
        Build([&](engine::Scene& s) {
            scene = &s;
            // Has to come before AddArea. A failure leaves this lambda, so AddArea is not run on a
            // scene without points.
            ASSERT_FALSE(LoadScenePoints(s).empty());
            AddArea(s);
        });
    }
    // The callback is static and would otherwise stay set for whichever test runs next.
    void TearDown() override { RobotCam::camZone = nullptr; }
};

struct SpotCase {
    glm::vec2 point;
    // Compared by address, so the table can name the zones before any scene has filled in their
    // polygons.
    const Area2D* third;  // the keeper's third it lies in; null: none
    bool goal;            // behind the line, between the posts
};

class Spot : public FieldZones, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(Spot, EachPointLandsInExactlyItsZone) {
    const SpotCase& c = GetParam();
    EXPECT_EQ(Area::goal.In(c.point), c.goal);
    // Asks all three thirds each time, so a spot claimed by two of them fails as well. On the
    // shared edge at -1.25 the middle must say yes and the left no.
    for (const Area2D* third : {&Area::goalLeft, &Area::goalMiddle, &Area::goalRight})
        EXPECT_EQ(third->In(c.point), third == c.third) << third->name;
}

// The thirds lie in front of the line, where the keeper's line meets a shot (54.4 at home,
// 54.7 on a penalty): across the mouth with their shared edges, then past the posts, too far
// out and behind the line. The goal lies behind the line: on it, mid-net, at the back, past
// the posts and behind the net.
INSTANTIATE_TEST_SUITE_P(
    FieldZones, Spot,
    ::testing::Values(SpotCase{{54.7f, -3.75f}, &Area::goalLeft, false},
                      SpotCase{{54.4f, -3.7f}, &Area::goalLeft, false},
                      SpotCase{{53.1f, -2}, &Area::goalLeft, false},
                      SpotCase{{54.7f, -1.26f}, &Area::goalLeft, false},
                      SpotCase{{54.7f, -1.25f}, &Area::goalMiddle, false},
                      SpotCase{{54.4f, 0}, &Area::goalMiddle, false},
                      SpotCase{{54.9f, 1.24f}, &Area::goalMiddle, false},
                      SpotCase{{54.7f, 1.25f}, &Area::goalRight, false},
                      SpotCase{{54.4f, 3}, &Area::goalRight, false},
                      SpotCase{{54.7f, 3.74f}, &Area::goalRight, false},
                      SpotCase{{54.7f, -3.8f}, nullptr, false},
                      SpotCase{{54.7f, 3.75f}, nullptr, false},
                      SpotCase{{52.9f, 0}, nullptr, false}, SpotCase{{44, 0}, nullptr, false},
                      SpotCase{{55, 0}, nullptr, true}, SpotCase{{55.5f, -3.7f}, nullptr, true},
                      SpotCase{{56, 2}, nullptr, true}, SpotCase{{56.9f, 3.74f}, nullptr, true},
                      SpotCase{{56, -3.8f}, nullptr, false}, SpotCase{{56, 3.75f}, nullptr, false},
                      SpotCase{{57.1f, 0}, nullptr, false}, SpotCase{{60, 2}, nullptr, false}));

TEST_F(FieldZones, TheMouthStandsOnTheGoalsLandmarks) {
    // A default Goal supplies the landmarks; y in these 2D points is the world's z, running from
    // the left post to the right.
    const Goal goal;
    for (const Area2D* zone : {&Area::goal, &Area::goalLeft, &Area::goalMiddle, &Area::goalRight}) {
        for (glm::vec2 p : zone->points) {
            EXPECT_GE(p.y, goal.left.y) << zone->name;
            EXPECT_LE(p.y, goal.right.y) << zone->name;
        }
    }
    // The goal polygon starts at the line and reaches back from it. Its front edge belongs to it,
    // so the centre on the line is inside, while the keeper's point in front falls in the middle
    // third.
    for (glm::vec2 p : Area::goal.points) EXPECT_GE(p.x, goal.center.x);
    EXPECT_TRUE(Area::goal.In(goal.center));
    EXPECT_FALSE(Area::goal.In(goal.gkPoint));
    EXPECT_TRUE(Area::goalMiddle.In(goal.gkPoint));
}

TEST_F(FieldZones, TheGameAreaIsThePitchUpToItsLines) {
    for (glm::vec2 in : {glm::vec2{0, 0},
                         {-54.9f, -33.9f},
                         {-54.9f, 33.9f},
                         {54.9f, -33.9f},
                         {54.9f, 33.9f},
                         {44, 0},
                         {54.4f, 0},
                         {30, 12}})
        EXPECT_TRUE(Area::game.In(in)) << in.x << ", " << in.y;
    // The line itself at x = 55 is already outside, where the goal begins.
    for (glm::vec2 out :
         {glm::vec2{55, 0}, {55.1f, 0}, {56, -2}, {60, 20}, {30, 34.1f}, {30, -34.1f}, {-55.1f, 0}})
        EXPECT_FALSE(Area::game.In(out)) << out.x << ", " << out.y;
}

TEST_F(FieldZones, NoPointIsBothInPlayAndAGoal) {
    // Steps of 0.25 are exact in binary, so the walk hits x = 55 itself, the edge the two zones
    // share; z = 1 lies between the posts.
    for (float x = 53; x <= 58; x += 0.25f) {
        const glm::vec2 p{x, 1};
        EXPECT_FALSE(Area::game.In(p) && Area::goal.In(p)) << x;
    }
}

TEST_F(FieldZones, TheRobotCamAsksTheCameraZone) {
    ASSERT_TRUE(RobotCam::camZone);
    for (glm::vec3 p :
         {glm::vec3{45, 1, 0}, {30, 0, -10}, {20, 5, 25}, {0, 0, 0}, {45, 0, 40}, {-30, 0, 0}}) {
        // Agreement alone would also hold if both sides refused every point, so the two checks
        // after the loop pin down one answer of each kind.
        EXPECT_EQ(RobotCam::camZone(p), Area::cam.In(p));
    }
    EXPECT_TRUE(RobotCam::camZone({44, 0.13f, 0}));
    EXPECT_FALSE(RobotCam::camZone({0, 0.13f, 0}));
}

// The polygons and names live on in Area after the scene objects they are named after have gone.
TEST_F(FieldZones, TheZoneObjectsGoOnceThePolygonsAreBuilt) {
    for (const char* zone : {"zone game", "zone cam", "zone goal", "zone goal left",
                             "zone goal right", "zone goal middle"})
        EXPECT_EQ(scene->Find(zone), nullptr) << zone;
    EXPECT_EQ(Area::goalLeft.name, "zone goal left");
    EXPECT_EQ(Area::game.points.size(), 4u);
}

}  // namespace
