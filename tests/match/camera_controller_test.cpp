/*
 * Runs a camera through the real loop and checks how it glides, trails a ball, turns to a look
 * target and picks among numbered points. The fixture loads the points as scene objects, adds two
 * more for tie cases and initializes the controller after the first frame. Position jumps and look
 * targets take effect at once, whereas glides and trails advance frame by frame and are followed
 * until isMoving turns false or a set number of frames has run. The penalty test instead projects
 * marks on the pitch to the screen, and a last test loads the points without a camera.
 */
#include "match/camera_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "body_test_support.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "match/camera_points.h"
#include "match/goal.h"

namespace {

class MatchCamera : public body_test::SceneLoop {
  protected:
    CameraController* camera = nullptr;
    engine::Object* points = nullptr;
    engine::Object* ball = nullptr;

    void SetUp() override {
        Build([&](engine::Scene& s) {
            points = LoadCameraPoints(s);
            ASSERT_NE(points, nullptr);
            // Gives one point a visible marker, so the first test can see that it gets switched
            // off.
            points->FindChild("point (1)")->AddComponent<engine::SpriteRenderer>();
            // Two points the same distance from the origin, for the ties.
            s.CreateObject("point (7)", points)->transform().SetPosition({3, 4, 0});
            s.CreateObject("point (8)", points)->transform().SetPosition({0, 4, 3});
            ball = s.CreateObject("ball");
            engine::Object* o = s.CreateObject("camera");
            o->AddComponent<engine::Camera>();
            camera = o->AddComponent<CameraController>();
        });
        // Called after Build, when the points and the marker already exist in the scene.
        camera->Initialize();
    }

    // The speed of each step until the glide ends.
    std::vector<float> GlideSpeeds() {
        std::vector<float> speeds;
        // The cap of 2000 frames, 40 s of loop time, keeps a glide that never ends from hanging
        // the run.
        while (camera->isMoving() && speeds.size() < 2000) {
            const glm::vec3 before = camera->position();
            RunFrames(1);
            // The distance covered in one frame divided by the 0.02 s frame time gives units per
            // second.
            speeds.push_back(glm::distance(before, camera->position()) / 0.02f);
        }
        return speeds;
    }
};

TEST_F(MatchCamera, StartsAtTheOriginWithItsCameraAndHidesThePoints) {
    EXPECT_EQ(CameraController::current, camera);
    EXPECT_NE(camera->cam, nullptr);
    EXPECT_FALSE(points->FindChild("point (1)")->GetComponent<engine::SpriteRenderer>()->enabled);
    camera->SetFOV(24);
    EXPECT_EQ(camera->cam->fieldOfView, 24);
}

TEST_F(MatchCamera, GlideSlowsInProportionAndArrives) {
    camera->StartMoving(glm::vec3(0, 2, 0), glm::vec3(10, 2, 0), 4);
    const std::vector<float> speeds = GlideSpeeds();
    ASSERT_FALSE(speeds.empty());
    EXPECT_NEAR(speeds.front(), 4, 1e-3);
    // Halfway along, half the speed.
    float travelled = 0;
    for (float s : speeds) {
        // Takes the first step that starts at or past the middle: with 5 of 10 left, a start speed
        // of 4 has dropped to 2.
        if (travelled >= 5) {
            EXPECT_NEAR(s, 2, 0.05);
            break;
        }
        travelled += s * 0.02f;
    }
    // The slowdown stops at a tenth of the start speed, 0.4, which is reached with 1 unit left;
    // without that floor the last stretch would crawl. The final step is left out, as it may be
    // shorter.
    EXPECT_GE(*std::min_element(speeds.begin(), speeds.end() - 1), 0.4f - 1e-3);
    EXPECT_FALSE(camera->isMoving());
    EXPECT_LE(glm::distance(camera->position(), glm::vec3(10, 2, 0)), 0.1f);
}

// The share of the way left has no value on a glide of length zero. A NaN from such a division
// would also fail the position check, since NaN equals nothing.
TEST_F(MatchCamera, AGlideOfLengthZeroEndsOnTheNextStep) {
    camera->StartMoving(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3), 4);
    RunFrames(1);
    EXPECT_FALSE(camera->isMoving());
    EXPECT_EQ(camera->position(), glm::vec3(1, 2, 3));
}

TEST_F(MatchCamera, GlidesBetweenNumberedPoints) {
    camera->SetPoint(1);
    EXPECT_EQ(camera->position(), camera->GetPoint(1));
    camera->MoveNextPoint();
    GlideSpeeds();
    EXPECT_LE(glm::distance(camera->position(), camera->GetPoint(2)), 0.1f);
    camera->StartMoving(4, 5, 8);
    // Checked before any frame runs: the form with two ids puts the camera on the first point at
    // once and glides only from there.
    EXPECT_EQ(camera->position(), camera->GetPoint(4));
    GlideSpeeds();
    EXPECT_LE(glm::distance(camera->position(), camera->GetPoint(5)), 0.1f);
}

TEST_F(MatchCamera, AGroundGlideKeepsTheHeight) {
    camera->SetPosition({0, 3, 0});
    camera->StartMoving(glm::vec2(4, 4), 6);
    GlideSpeeds();
    // The target's second component is world z, so the height is not part of the glide and must
    // stay as set.
    EXPECT_NEAR(camera->height(), 3, 1e-5);
    EXPECT_LE(glm::distance(camera->position2d(), glm::vec2(4, 4)), 0.1f);
}

TEST_F(MatchCamera, AMissingPointIsLoggedAndStaysPut) {
    camera->SetPosition({1, 1, 1});
    // An unknown id yields the camera's own position, which turns the glide below into one that
    // goes nowhere.
    EXPECT_EQ(camera->GetPoint(99), glm::vec3(1, 1, 1));
    camera->StartMoving(99, 4);
    RunFrames(1);
    EXPECT_EQ(camera->position(), glm::vec3(1, 1, 1));
}

TEST_F(MatchCamera, TrailsAtTheFixedOffset) {
    camera->SetPosition({0, 2.5f, 0});
    camera->SetLookTarget(glm::vec3(50, 1, 0));
    // The offset gives only a direction: (-2, 0) with distance 3 puts the camera 3 behind the ball
    // on x, not 6.
    camera->StartTraceMoving(&ball->transform(), 5, {-2, 0}, 3);
    for (int i = 0; i < 300; ++i) {
        // The ball moves 0.01 per frame, or 0.5 per second, well below the camera's 5, so the
        // camera can catch up and then follow.
        ball->transform().SetPosition({10 + i * 0.01f, 0.13f, 2});
        RunFrames(1);
    }
    // Unlike a glide, a trail does not end on reaching its place; it runs until Stop.
    EXPECT_TRUE(camera->isMoving());
    const glm::vec2 goal = glm::vec2(ball->transform().position().x - 3, 2);
    EXPECT_LE(glm::distance(camera->position2d(), goal), 0.25f);
    EXPECT_NEAR(camera->height(), 2.5f, 1e-5);
    camera->Stop();
    EXPECT_FALSE(camera->isMoving());
}

TEST_F(MatchCamera, ATrailWithinReachStillTurnsToTheLookTarget) {
    // The place to trail to is 3.1 - 3 = 0.1 on x, so the camera at 0 is already close enough and
    // must not move.
    ball->transform().SetPosition({3.1f, 0, 0});
    camera->SetPosition({0, 2, 0});
    camera->StartTraceMoving(&ball->transform(), 5, {-1, 0}, 3);
    camera->SetLookTarget(glm::vec3(0, 0, 0));  // zero: not yet turning
    RunFrames(1);
    EXPECT_EQ(camera->position(), glm::vec3(0, 2, 0));
    camera->SetLookTarget(glm::vec3(0, 2, 10));
    camera->transform().SetRotation(glm::quat(1, 0, 0, 0));
    // SetLookTarget has already turned the camera, so it is turned away again; facing +z
    // afterwards then proves that the frame itself did the turning.
    camera->transform().SetEulerAngles({0, 90, 0});
    RunFrames(1);
    EXPECT_EQ(camera->position(), glm::vec3(0, 2, 0));
    EXPECT_NEAR(glm::distance(camera->lookDirection(), glm::vec3(0, 0, 1)), 0, 1e-5);
}

TEST_F(MatchCamera, LookTargetIn3dAnd2d) {
    camera->SetPosition({0, 2, 0});
    camera->SetLookTarget(glm::vec3(0, 2, 5));
    EXPECT_NEAR(glm::distance(camera->lookDirection(), glm::vec3(0, 0, 1)), 0, 1e-5);
    // A 2D target lies on the ground: (2, 0) means (2, 0, 0), which from a height of 2 gives the
    // direction (2, -2, 0).
    camera->SetLookTarget(glm::vec2(2, 0));
    EXPECT_NEAR(glm::distance(camera->lookDirection(), glm::normalize(glm::vec3(2, -2, 0))), 0,
                1e-5);
    // Zero: the camera keeps its orientation while it glides.
    camera->SetLookTarget(glm::vec3(0));
    camera->StartMoving(glm::vec3(0, 2, 5), 4);
    RunFrames(10);
    EXPECT_NEAR(glm::distance(camera->lookDirection(), glm::normalize(glm::vec3(2, -2, 0))), 0,
                1e-5);
}

// Two candidate ids in the order they are passed, then the ids expected as nearer and farther from
// the target.
struct PickCase {
    glm::vec3 target;
    int id1, id2;
    int nearId, farId;
};

class Picks : public MatchCamera, public ::testing::WithParamInterface<PickCase> {};

TEST_P(Picks, NearAndFarPointsWithTiesToTheSecond) {
    const PickCase& c = GetParam();
    EXPECT_EQ(camera->GetNearPoint(c.target, c.id1, c.id2), camera->GetPoint(c.nearId));
    EXPECT_EQ(camera->GetFarPoint(c.target, c.id1, c.id2), camera->GetPoint(c.farId));
}

// From the origin both points are 5 away, so the id passed second wins both picks. From (3, 4, 1)
// point 7 is 1 away and point 8 about 3.6, so the order no longer matters.
INSTANTIATE_TEST_SUITE_P(MatchCamera, Picks,
                         ::testing::Values(PickCase{{0, 0, 0}, 7, 8, 8, 8},
                                           PickCase{{0, 0, 0}, 8, 7, 7, 7},
                                           PickCase{{3, 4, 1}, 7, 8, 7, 8},
                                           PickCase{{3, 4, 1}, 8, 7, 7, 8}));

// The penalty cameras glide through their points looking at one spot: the user's shot from
// point 1 on looks at the goal's centre, the computer's from point 4 on at the middle of the
// spot and the goal. From every point of the glide, on landscape, squarer, portrait and narrow
// screens, the whole goal mouth and the ball on the spot with its ring must stay on screen.
TEST_F(MatchCamera, PenaltyPointsKeepTheGoalMouthAndTheBallInView) {
    const Goal goal;
    const glm::vec2 between = (goal.center + goal.penaltyPoint) * 0.5f;
    const struct {
        int first, last;
        float fov;
        glm::vec3 look;
    } glides[] = {{1, 3, 20, glm::vec3(goal.center.x, 0, goal.center.y)},
                  {4, 6, 26, glm::vec3(between.x, 0, between.y)}};
    // The ring round the ball lies 0.3 out on the ground.
    const glm::vec3 spot{goal.penaltyPoint.x, 0, goal.penaltyPoint.y};
    std::vector<std::pair<const char*, glm::vec3>> marks = {
        {"ball", spot + glm::vec3(0, 0.26f, 0)},
        {"ring near", spot - glm::vec3(0.3f, 0, 0)},
        {"ring left", spot - glm::vec3(0, 0, 0.3f)},
        {"ring right", spot + glm::vec3(0, 0, 0.3f)}};
    // The mouth spans z, 3.75 to each side of the centre and from the ground up to 2.5, which adds
    // four corners to the marks.
    for (float side : {-3.75f, 3.75f}) {
        for (float height : {0.0f, 2.5f})
            marks.push_back({"goal corner", {goal.center.x, height, goal.center.y + side}});
    }
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), {960, 720}, {720, 1280}, {405, 720}}) {
        engine::Camera::SetScreenSize(screen);
        for (const auto& glide : glides) {
            for (int id = glide.first; id <= glide.last; ++id) {
                camera->SetPoint(id);
                camera->SetFOV(glide.fov);
                // Has to follow SetPoint, because the camera turns at once from the position it
                // has at that moment.
                camera->SetLookTarget(glide.look);
                for (const auto& [what, mark] : marks) {
                    // The z check is needed because a mark behind the camera could still project
                    // to coordinates inside the screen.
                    const glm::vec3 at = camera->cam->WorldToScreenPoint(mark);
                    EXPECT_TRUE(at.z > 0 && at.x >= 0 && at.x <= screen.x && at.y >= 0 &&
                                at.y <= screen.y)
                        << screen.x << "x" << screen.y << ", point " << id << ": the " << what
                        << " at " << mark.x << ", " << mark.y << ", " << mark.z << " is at " << at.x
                        << ", " << at.y;
                }
            }
        }
    }
    // The screen size is static and outlives this test, so it is put back for those that run
    // later.
    engine::Camera::SetScreenSize({1280, 720});
}

TEST(CameraPoints, AMissingResourceGivesNull) {
    engine::Scene scene("camera-points-test");
    EXPECT_EQ(LoadCameraPoints(scene, "scenes/no_such_points"), nullptr);
    engine::Object* points = LoadCameraPoints(scene);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->name(), "camera points");
    for (int id = 1; id <= 6; ++id) EXPECT_NE(points->FindChild(CameraPointName(id)), nullptr);
}

}  // namespace
