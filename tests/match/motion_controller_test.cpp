/*
 * Drives a MotionController through real frames and checks how it starts, speeds up, slows and
 * arrives. A small subclass steps the motor in Update and records the speed, while the fixture
 * builds it in a scene with a child object that can act as pivot. Each move is set by Go and then
 * advanced by RunFrames, so nothing moves between the two. The expected numbers rest on a top
 * speed of 5, an acceleration of 10, a step of 0.02 s and an arrival radius of 0.2.
 */
#include "match/motion_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "body_test_support.h"
#include "engine/time.h"

namespace {

// Steps its motor every frame and notes the speed it had.
class Runner : public MotionController {
  public:
    std::vector<float> speeds;

  protected:
    void Awake() override { Initialize(); }
    // The speed is noted after the step, so the first entry of a move from rest is 0.2; noted
    // before it, that entry would be 0.
    void Update() override {
        MotionLoop();
        speeds.push_back(speed());
    }
};

class Motion : public body_test::SceneLoop {
  protected:
    Runner* runner = nullptr;
    engine::Object* hips = nullptr;

    void SetUp() override {
        Build([&](engine::Scene& s) {
            engine::Object* body = s.CreateObject("runner");
            runner = body->AddComponent<Runner>();
            hips = s.CreateObject("hips", body);
        });
        runner->SetupMotor(5, 10, 20);
    }
};

TEST_F(Motion, InitializeMarksTheObjectActive) {
    EXPECT_TRUE(runner->isActive);
    EXPECT_FALSE(runner->isDestroy);
}

// Ground points are (x, z) pairs: the 8 lands in z and the height 2 survives.
TEST_F(Motion, SettingGroundPositionOrHeightKeepsTheOtherCoordinates) {
    runner->SetPosition({1, 2, 3});
    runner->SetPosition2d({7, 8});
    EXPECT_EQ(runner->position(), glm::vec3(7, 2, 8));
    runner->SetHeight(5);
    EXPECT_EQ(runner->position(), glm::vec3(7, 5, 8));
}

TEST_F(Motion, FacesGroundPointsUpright) {
    runner->SetPosition({0, 1, 0});
    runner->LookAt(glm::vec2(0, 10));
    EXPECT_NEAR(glm::distance(runner->lookDirection(), glm::vec3(0, 0, 1)), 0, 1e-5);
    runner->SetLookDirection2d({1, 0});
    EXPECT_NEAR(glm::distance(runner->lookDirection2d(), glm::vec2(1, 0)), 0, 1e-5);
    EXPECT_NEAR(runner->Distance(glm::vec2(3, 4)), 5, 1e-5);
    EXPECT_NEAR(runner->Distance(glm::vec3(0, 1, 2)), 2, 1e-5);
}

TEST_F(Motion, AcceleratesToTopSpeedThenSlowsAndStopsAtTheTarget) {
    runner->Go({20, 0}, 3, 0.2f, 1, 0);
    // Drops entries from before Go, so that front() belongs to this move.
    runner->speeds.clear();
    RunFrames(25);
    // 10 per second from rest: 0.2 after the first step, full speed 5 after half a second.
    EXPECT_NEAR(runner->speeds.front(), 0.2f, 1e-5);
    EXPECT_NEAR(runner->speeds.back(), 5, 1e-5);
    RunFrames(300);
    EXPECT_FALSE(runner->isMoving());
    EXPECT_EQ(runner->speed(), 0);
    EXPECT_LE(glm::distance(runner->position2d(), glm::vec2(20, 0)), 0.2f);
    // Inside the slowing zone the speed fell, but never below the floor (0.2 of 5) until arrival.
    bool slowed = false;
    // Starts after the 25 speeding-up frames and ends at the first 0, since the stop on arrival is
    // allowed to break the floor.
    for (size_t i = 25; i < runner->speeds.size() && runner->speeds[i] > 0; ++i) {
        if (runner->speeds[i] < runner->speeds[i - 1]) slowed = true;
        EXPECT_GE(runner->speeds[i], 1 - 1e-5);
    }
    EXPECT_TRUE(slowed);
}

struct FirstSpeedCase {
    float firstVelRatio;
    float expectedStart;
};

class FirstSpeed : public Motion, public ::testing::WithParamInterface<FirstSpeedCase> {};

TEST_P(FirstSpeed, FirstRatioSetsOrKeepsTheSpeed) {
    runner->SetSpeed(3);
    runner->Go({10, 0}, 1, 0, 1, GetParam().firstVelRatio);
    EXPECT_FLOAT_EQ(runner->speed(), GetParam().expectedStart);
}

INSTANTIATE_TEST_SUITE_P(Motion, FirstSpeed,
                         ::testing::Values(FirstSpeedCase{-1, 3}, FirstSpeedCase{0, 0},
                                           FirstSpeedCase{0.5f, 2.5f}));

// At the kept speed of 4 a single step would cover 0.08, so the exact zero position shows that
// arrival is tested before moving.
TEST_F(Motion, ATargetWithinArrivalEndsAtOnceWithoutMoving) {
    runner->SetSpeed(4);
    runner->Go({0.15f, 0}, 1, 0, 1, -1);
    RunFrames(1);
    EXPECT_FALSE(runner->isMoving());
    EXPECT_EQ(runner->speed(), 0);
    EXPECT_EQ(runner->position2d(), glm::vec2(0));
}

// The floor is 0.8 of 5, or 4, so the speed never fades to zero by itself and the distance check
// must end the move. A step of 0.08 is too short to jump over the 0.2 radius.
TEST_F(Motion, StopsByDistanceEvenWithAFloorSpeed) {
    runner->Go({4, 3}, 10, 0.8f, 1, 0.8f);
    EXPECT_NEAR(glm::distance(runner->goDirection(), glm::vec2(0.8f, 0.6f)), 0, 1e-5);
    RunFrames(200);
    EXPECT_FALSE(runner->isMoving());
    EXPECT_LE(glm::distance(runner->position2d(), glm::vec2(4, 3)), 0.2f);
}

TEST_F(Motion, WithAPivotThePivotReachesTheTarget) {
    // One unit to the side on the ground; the 0.9 of height does not count in the 2d distances
    // below.
    hips->transform().SetLocalPosition({1, 0.9f, 0});
    runner->pivotObj = &hips->transform();
    runner->Go({0, 10}, 2, 0.1f, 1, 0.5f);
    RunFrames(300);
    EXPECT_FALSE(runner->isMoving());
    EXPECT_LE(glm::distance(runner->pivotPosition2d(), glm::vec2(0, 10)), 0.2f);
    // The body kept its offset to the pivot.
    EXPECT_NEAR(glm::distance(runner->position2d(), runner->pivotPosition2d()), 1, 1e-4);
}

// Three frames at speed 5 cover about 0.3 of the 10 units, so the halt can only come from Stop,
// not from arrival.
TEST_F(Motion, StopEndsTheMove) {
    runner->Go({10, 0}, 1, 0, 1, 1);
    RunFrames(3);
    runner->Stop();
    const glm::vec2 at = runner->position2d();
    RunFrames(3);
    EXPECT_EQ(runner->position2d(), at);
    EXPECT_EQ(runner->speed(), 0);
}

}  // namespace
