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
            ASSERT_FALSE(LoadScenePoints(s).empty());
            AddArea(s);
        });
    }
    void TearDown() override { RobotCam::camZone = nullptr; }
};

struct MouthCase {
    glm::vec2 point;
    const Area2D* third;  // null: outside the mouth
};

class Mouth : public FieldZones, public ::testing::WithParamInterface<MouthCase> {};

TEST_P(Mouth, EachPointLandsInExactlyItsThird) {
    const MouthCase& c = GetParam();
    const Area2D* thirds[] = {&Area::goalLeft, &Area::goalMiddle, &Area::goalRight};
    EXPECT_EQ(Area::goal.In(c.point), c.third != nullptr);
    for (const Area2D* third : thirds)
        EXPECT_EQ(third->In(c.point), third == c.third) << third->name;
}

// Across the mouth on the line, mid-net and at the back, with the thirds' shared edges; then
// just past the posts, in front of the line and behind the net.
INSTANTIATE_TEST_SUITE_P(
    FieldZones, Mouth,
    ::testing::Values(
        MouthCase{{55, -3.75f}, &Area::goalLeft}, MouthCase{{55.5f, -3.7f}, &Area::goalLeft},
        MouthCase{{56, -2}, &Area::goalLeft}, MouthCase{{56.9f, -1.26f}, &Area::goalLeft},
        MouthCase{{56, -1.25f}, &Area::goalMiddle}, MouthCase{{55, 0}, &Area::goalMiddle},
        MouthCase{{56.9f, 1.24f}, &Area::goalMiddle}, MouthCase{{56, 1.25f}, &Area::goalRight},
        MouthCase{{55.5f, 3}, &Area::goalRight}, MouthCase{{56.9f, 3.74f}, &Area::goalRight},
        MouthCase{{56, -3.8f}, nullptr}, MouthCase{{56, 3.75f}, nullptr},
        MouthCase{{56, 3.8f}, nullptr}, MouthCase{{54.9f, 0}, nullptr},
        MouthCase{{54.9f, -2}, nullptr}, MouthCase{{57.1f, 0}, nullptr},
        MouthCase{{60, 2}, nullptr}));

TEST_F(FieldZones, TheMouthStandsOnTheGoalsLandmarks) {
    const Goal goal;
    const auto [low, high] =
        std::minmax_element(Area::goal.points.begin(), Area::goal.points.end(),
                            [](glm::vec2 a, glm::vec2 b) { return a.y < b.y; });
    EXPECT_FLOAT_EQ(low->y, goal.left.y);
    EXPECT_FLOAT_EQ(high->y, goal.right.y);
    for (glm::vec2 p : Area::goal.points) EXPECT_GE(p.x, goal.center.x);
    EXPECT_TRUE(Area::goal.In(goal.center));
    EXPECT_FALSE(Area::goal.In(goal.gkPoint));
}

TEST_F(FieldZones, TheGameAreaHoldsThePitchAndEndsAtTheGoalLine) {
    for (glm::vec2 in : {glm::vec2{0, 0},
                         {-54, -34},
                         {-54, 34},
                         {54.9f, -34},
                         {54.9f, 34},
                         {44, 0},
                         {54.4f, 0},
                         {30, 12}})
        EXPECT_TRUE(Area::game.In(in)) << in.x << ", " << in.y;
    for (glm::vec2 out : {glm::vec2{55, 0}, {55.1f, 0}, {56, -2}, {60, 20}, {0, 40}, {-60, 0}})
        EXPECT_FALSE(Area::game.In(out)) << out.x << ", " << out.y;
}

TEST_F(FieldZones, NoPointIsBothInPlayAndAGoal) {
    for (float x = 53; x <= 58; x += 0.25f) {
        const glm::vec2 p{x, 1};
        EXPECT_FALSE(Area::game.In(p) && Area::goal.In(p)) << x;
    }
}

TEST_F(FieldZones, TheRobotCamAsksTheCameraZone) {
    ASSERT_TRUE(RobotCam::camZone);
    for (glm::vec3 p :
         {glm::vec3{45, 1, 0}, {30, 0, -10}, {20, 5, 25}, {0, 0, 0}, {45, 0, 40}, {-30, 0, 0}}) {
        EXPECT_EQ(RobotCam::camZone(p), Area::cam.In(p));
    }
    EXPECT_TRUE(RobotCam::camZone({44, 0.13f, 0}));
    EXPECT_FALSE(RobotCam::camZone({0, 0.13f, 0}));
}

TEST_F(FieldZones, TheZoneObjectsGoOnceThePolygonsAreBuilt) {
    for (const char* zone : {"zone game", "zone cam", "zone goal", "zone goal left",
                             "zone goal right", "zone goal middle"})
        EXPECT_EQ(scene->Find(zone), nullptr) << zone;
    EXPECT_EQ(Area::goalLeft.name, "zone goal left");
    EXPECT_EQ(Area::game.points.size(), 4u);
}

}  // namespace
