/*
 * Checks RobotCam on a small rig of a root with an Animation, an arm and an eye. Clips move the
 * root and swing the arm, while the eye turns step by step towards its target as long as that lies
 * in the static camera zone. ResetState brings the rig home, restores the arm and aims at the
 * penalty spot. Aims are compared by dot product against the direction from the eye's current
 * position, because clips move the eye too.
 */
#include "match/robot_cam.h"

#include <gtest/gtest.h>

#include "body_test_support.h"
#include "engine/animation/animation.h"

namespace {

class Rig : public body_test::SceneLoop {
  protected:
    RobotCam* rig = nullptr;
    engine::Object* ball = nullptr;

    void SetUp() override {
        // The rig watches the half of the field towards the goal.
        RobotCam::camZone = [](const glm::vec3& p) { return p.x > 30 && p.x < 56; };
        Build([&](engine::Scene& s) {
            engine::Object* o = s.CreateObject("robot cam");
            o->transform().SetPosition({40, 6, 20});
            o->AddComponent<engine::Animation>();
            engine::Object* arm = s.CreateObject("arm", o);
            s.CreateObject("eye", arm);
            ball = s.CreateObject("ball");
            ball->transform().SetPosition({44, 0.13f, 0});
            // Added last, when the Animation and the eye it looks for already exist.
            rig = o->AddComponent<RobotCam>();
            rig->eyeTarget = &ball->transform();
        });
    }
    void TearDown() override { RobotCam::camZone = nullptr; }

    glm::vec3 EyeForward() const { return rig->eye->forward(); }
    glm::vec3 Towards(glm::vec3 p) const { return glm::normalize(p - rig->eye->position()); }
};

TEST_F(Rig, FindsItsEyeAndClips) {
    EXPECT_EQ(RobotCam::current, rig);
    ASSERT_NE(rig->eye, nullptr);
    for (const char* clip : {"start", "down1", "down2", "up"}) {
        rig->Play(clip, 1);
        EXPECT_TRUE(rig->IsPlaying(clip)) << clip;
        EXPECT_EQ(rig->lastAnim, clip);
    }
}

TEST_F(Rig, TheEyeFollowsTheBallInsideTheZoneAtClampedHeight) {
    ball->transform().SetPosition({50, 8, 2});
    // Each frame leaves about 0.94 of the remaining way, so after 200 frames next to nothing is
    // left. The ball at height 8 is aimed at as if at 3, and the one at 0.13 as if at 1.
    RunFrames(200);
    EXPECT_GT(glm::dot(EyeForward(), Towards({50, 3, 2})), 0.9999f);
    ball->transform().SetPosition({48, 0.13f, -3});
    RunFrames(200);
    EXPECT_GT(glm::dot(EyeForward(), Towards({48, 1, -3})), 0.9999f);
}

TEST_F(Rig, ABallOutsideTheZoneLeavesTheAimAlone) {
    ball->transform().SetPosition({50, 2, 2});
    RunFrames(200);
    const glm::quat aim = rig->eye->rotation();
    // At x = 10 the ball is outside the zone, which begins beyond 30, so the eye must keep its
    // last aim.
    ball->transform().SetPosition({10, 2, -8});
    RunFrames(50);
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(rig->eye->rotation(), aim)), 1, 1e-5);
}

TEST_F(Rig, TheEyeTurnsSmoothly) {
    ball->transform().SetPosition({50, 2, 2});
    RunFrames(200);
    ball->transform().SetPosition({34, 2, 2});
    RunFrames(1);
    // A fraction 0.06 of the way in one frame.
    EXPECT_LT(glm::dot(EyeForward(), Towards({34, 2, 2})), 0.99f);
}

TEST_F(Rig, ResetReturnsHomeAndAimsAtThePenaltySpot) {
    rig->Play("down2", 1.6f);
    RunFrames(100);
    EXPECT_FALSE(rig->IsPlaying());
    EXPECT_LT(rig->height(), 6);
    // Without a target the eye has nothing to follow, so the aim found below comes from the reset
    // itself and must hold through the frames after it.
    rig->eyeTarget = nullptr;
    rig->ResetState("start");
    EXPECT_EQ(rig->position(), glm::vec3(40, 6, 20));
    EXPECT_TRUE(rig->IsPlaying("start"));
    EXPECT_GT(glm::dot(EyeForward(), Towards({44, 0, 0})), 0.9999f);
    RunFrames(30);
    EXPECT_GT(glm::dot(EyeForward(), Towards({44, 0, 0})), 0.9999f);
}

TEST_F(Rig, AResetCutsAClipShortBackToTheRestPose) {
    engine::Transform& arm = rig->object().FindChild("arm")->transform();
    const glm::quat rest = arm.localRotation();
    rig->Play("down1", 1);
    RunFrames(25);
    // Makes sure the clip has really moved the arm; otherwise the check for the rest pose would
    // pass without a reset.
    ASSERT_LT(std::abs(glm::dot(arm.localRotation(), rest)), 0.9999f) << "swinging";
    rig->ResetState("start");
    // No frame has run since the reset, so the pose must be restored within the call, even though
    // it starts another clip.
    EXPECT_NEAR(std::abs(glm::dot(arm.localRotation(), rest)), 1, 1e-6);
    EXPECT_EQ(rig->position(), glm::vec3(40, 6, 20));
}

TEST_F(Rig, QueuedClipsPlayAfterTheCurrentOne) {
    rig->Play("down2", 1);
    rig->PlayQueued("up", 2);
    EXPECT_TRUE(rig->IsPlaying("down2"));
    // Long enough for down2 to end at normal speed and for the queued clip to begin; 60 more
    // frames see that one out at double speed.
    RunFrames(105);
    EXPECT_TRUE(rig->IsPlaying("up"));
    RunFrames(60);
    EXPECT_FALSE(rig->IsPlaying());
    // Up undoes down2: the rig is home again.
    EXPECT_NEAR(glm::distance(rig->position(), glm::vec3(40, 6, 20)), 0, 1e-4);
}

TEST_F(Rig, UnknownClipsAreLoggedNotPlayed) {
    rig->Play("sideways", 1);
    EXPECT_FALSE(rig->IsPlaying());
    // The name asked for is recorded even though no such clip exists, so lastAnim alone does not
    // prove that something played.
    EXPECT_EQ(rig->lastAnim, "sideways");
}

}  // namespace
