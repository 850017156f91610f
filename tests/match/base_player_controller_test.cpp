/*
 * Puts a footballer body and a ball into a small scene and checks the player controller on it:
 * head turning, ball contact, dressing by role, root motion and a ray against a plane. The fixture
 * builds a fresh scene for each test and runs one frame, so bones and animator are ready when a
 * test body starts. Tests of movement over time then advance the same loop, while the others call
 * the controller directly and read the result at once.
 */
#include "match/base_player_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "body_test_support.h"
#include "content/players/footballer.h"
#include "content/textures/register.h"
#include "context/team.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/physics/sphere_collider.h"
#include "match/fade_controller.h"
#include "match/geom.h"

namespace {

// Turns the head after the animation has posed the body, as the concrete players do.
class Footballer : public BasePlayerController {
  protected:
    void Awake() override { Initialize(); }
    void LateUpdate() override { HeadLookLoop(); }
};

class PlayerBase : public body_test::SceneLoop {
  protected:
    // gtest calls this once per suite, and HeadLook inherits it as a suite of its own, so the
    // registration has to bear being repeated in one process.
    static void SetUpTestSuite() { RegisterTextureGenerators(); }

    Footballer* player = nullptr;
    engine::SphereCollider* ball = nullptr;

    void SetUp() override {
        Build([&](engine::Scene& s) {
            engine::Object* body = Players::CreateFootballer(s, "player", Players::Role::Field);
            // A failed ASSERT leaves only this lambda, so the frame still runs, but gtest skips
            // the test body after a fatal failure in SetUp.
            ASSERT_NE(body, nullptr);
            player = body->AddComponent<Footballer>();
            engine::Object* b = s.CreateObject("ball");
            ball = b->AddComponent<engine::SphereCollider>();
            ball->radius = 0.11f;
            // The height equals the radius, so the ball rests on y = 0, about 28 from the origin
            // and out of the player's reach until a test moves it.
            b->transform().SetPosition({20, 0.11f, 20});
        });
    }

    glm::vec3 HeadForward() const { return player->head->forward(); }
};

TEST_F(PlayerBase, InitializeTakesBonesCollidersAndAFader) {
    for (engine::Transform* bone :
         {player->head, player->pelvis, player->lhand, player->rhand, player->lfoot, player->rfoot})
        EXPECT_NE(bone, nullptr);
    EXPECT_NE(player->fc, nullptr);
    EXPECT_EQ(player->GetComponent<FadeController>(), player->fc);
    EXPECT_NE(player->mAnimator, nullptr);
}

// Both members are plain function pointers, so the lambdas cannot capture; the head position is
// passed in because it is known only once the body stands in the scene.
struct LookCase {
    const char* what;
    glm::vec3 (*target)(glm::vec3 head);
    // Where the head should end up looking, from the head's own position; the body faces +z.
    glm::vec3 (*expected)(glm::vec3 head);
};

class HeadLook : public PlayerBase, public ::testing::WithParamInterface<LookCase> {};

TEST_P(HeadLook, TurnsTheHeadWithinLimits) {
    // Held in its first pose, so the head stays where the cases measure from.
    player->mAnimator->enabled = false;
    const glm::vec3 h = player->head->position();
    player->SetLookTarget(GetParam().target(h));
    // 150 frames are 3 s of loop time, for the turn to finish before it is measured.
    RunFrames(150);
    const glm::vec3 want = glm::normalize(GetParam().expected(player->head->position()));
    // A dot product of 0.999 between unit vectors allows an error of about 2.6 degrees.
    EXPECT_GT(glm::dot(HeadForward(), want), 0.999f)
        << GetParam().what << ": head at " << h.y << " looks " << HeadForward().x << ", "
        << HeadForward().y << ", " << HeadForward().z;
}

// The high and low cases pin the limits on the target's height: y 10 counts as 4 and y 0 as 0.75.
// In the near case the ground distance is sqrt(0.3² + 0.6²), about 0.67, hence below 1.
INSTANTIATE_TEST_SUITE_P(
    PlayerBase, HeadLook,
    ::testing::Values(
        LookCase{"ahead", [](glm::vec3) { return glm::vec3(0, 1.6f, 6); },
                 [](glm::vec3 h) { return glm::vec3(0, 1.6f, 6) - h; }},
        // Straight above: no ground direction, so level along the body's facing.
        LookCase{"above", [](glm::vec3 h) { return h + glm::vec3(0, 10, 0); },
                 [](glm::vec3) { return glm::vec3(0, 0, 1); }},
        // Near on the ground: moved out to 1, at head height.
        LookCase{"near", [](glm::vec3 h) { return h + glm::vec3(0.3f, 5, 0.6f); },
                 [](glm::vec3) { return glm::vec3(0.3f, 0, 0.6f); }},
        LookCase{"high", [](glm::vec3) { return glm::vec3(0, 10, 5); },
                 [](glm::vec3 h) { return glm::vec3(0, 4, 5) - h; }},
        LookCase{"low", [](glm::vec3) { return glm::vec3(0, 0, 3); },
                 [](glm::vec3 h) { return glm::vec3(0, 0.75f, 3) - h; }},
        // Behind on the right (-x is the body's left): 70 degrees from the facing, that side.
        LookCase{"behind", [](glm::vec3) { return glm::vec3(1, 1.6f, -10); },
                 [](glm::vec3 h) {
                     const glm::vec2 g = Geom::RotateDirection({0, 1}, -70);
                     const glm::vec3 d = glm::normalize(glm::vec3(1, 1.6f, -10) - h);
                     // Only the ground direction is replaced by the limited one; the vertical part
                     // stays that of the unit vector to the real target, and the test normalizes
                     // the sum again.
                     return glm::vec3(g.x, d.y, g.y);
                 }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PlayerBase, AZeroTargetLeavesTheHeadToTheAnimation) {
    player->SetLookTarget({0, 1.6f, -10});
    // Lets the head turn first, so that the zero target has to end a look already under way.
    RunFrames(20);
    player->SetLookTarget(glm::vec3(0));
    player->head->SetLocalRotation(glm::quat(1, 0, 0, 0));
    const glm::quat posed = player->head->rotation();
    // Called directly instead of through a frame, so the animator cannot pose the head between the
    // two readings and exact equality is a fair demand.
    player->HeadLookLoop();
    EXPECT_EQ(player->head->rotation(), posed);
}

TEST_F(PlayerBase, ReportsTheBoneTheBallTouches) {
    ball->transform().SetPosition(player->rfoot->position() + glm::vec3(0, 0.05f, 0.1f));
    engine::Transform* touched = player->GetTouchedBone(ball);
    ASSERT_NE(touched, nullptr);
    // Any bone within 0.9 of the ball will do here; which foot is meant is settled by the
    // IsTouchBone checks with their explicit bone lists.
    EXPECT_LT(glm::distance(touched->position(), ball->transform().position()), 0.9f);
    engine::Transform* foot[] = {player->rfoot};
    engine::Transform* headOnly[] = {player->head};
    EXPECT_TRUE(player->IsTouchBone(ball, foot));
    EXPECT_FALSE(player->IsTouchBone(ball, headOnly));
}

TEST_F(PlayerBase, NothingTouchesFromAfar) {
    // 1.85 from the pelvis: never a touch, however large the ball's collider.
    ball->radius = 5;
    ball->transform().SetPosition(player->pelvis->position() + glm::vec3(0, 0, 1.85f));
    EXPECT_EQ(player->GetTouchedBone(ball), nullptr);
    ball->radius = 0.11f;
    // Nearer than before, but with the small radius restored the ball still reaches no bone.
    ball->transform().SetPosition(player->pelvis->position() + glm::vec3(0, 0, 1.5f));
    EXPECT_EQ(player->GetTouchedBone(ball), nullptr);
    EXPECT_EQ(player->GetTouchedBone(nullptr), nullptr);
}

TEST_F(PlayerBase, SetupDressesByRole) {
    auto data = std::make_shared<DataTeam>();
    Team team(data);
    auto record = std::make_shared<Player>();
    record->data = std::make_shared<DataPlayer>();
    record->data->num = 9;
    // Starts away from the origin, so the zero position expected below can only come from Setup.
    player->SetPosition({3, 0, 3});
    player->Setup(
        &team, record,
        engine::animations::LoadController(Players::ControllerPath(Players::Role::Field)));
    EXPECT_FALSE(player->mAnimator->enabled);
    EXPECT_EQ(player->position(), glm::vec3(0));
    EXPECT_FLOAT_EQ(player->transform().localScale().x, 0.9f);
    EXPECT_EQ(player->GetMat("hand")->color, record->GetSkinColor());
    ASSERT_NE(player->GetMat("number")->mainTexture, nullptr);
    EXPECT_EQ(player->GetMat("number")->mainTexture->path, "nums/num9");

    // The keeper class derives from the player base alone, so its address is the player's.
    team.gkPlayer = reinterpret_cast<GkController*>(static_cast<BasePlayerController*>(player));
    // The record is the same, but team.gkPlayer now points at this player: that makes it the
    // keeper, with full scale instead of 0.9 and a fixed hand colour instead of the skin's. A null
    // controller is accepted.
    player->Setup(&team, record, nullptr);
    EXPECT_TRUE(player->isGkPlayer());
    EXPECT_FLOAT_EQ(player->transform().localScale().x, 1);
    EXPECT_EQ(player->GetMat("hand")->color, glm::vec4(30, 30, 30, 255) / 255.0f);
    EXPECT_EQ(player->GetMat("nothing"), nullptr);
}

TEST_F(PlayerBase, AvatarVelocityComesFromRootMotion) {
    player->mAnimator->SetController(
        engine::animations::LoadController(Players::ControllerPath(Players::Role::Field)));
    EXPECT_EQ(player->avatarSpeed(), 0);
    player->PlayAnim("run_shot_1_R");
    RunFrames(5);
    EXPECT_TRUE(player->IsCurrentAnim({"idle_1", "run_shot_1_R"}));
    EXPECT_TRUE(player->AnimIsPlaying("run_shot_1_R"));
    EXPECT_GT(player->avatarSpeed(), 0.5f);
    // The direction is on the ground, its y being world z, so above 0.9 means within about 26
    // degrees of the body's +z facing.
    EXPECT_GT(player->avatarMoveDirection().y, 0.9f);
}

// The plane passes through the player's position with the third argument as its normal. From (0,
// 1, 0) along +z it is met at z = 5, giving (0, 1, 5); along -z the ray leads away from it.
TEST_F(PlayerBase, PlanePointIsZeroWhenTheRayMisses) {
    player->SetPosition({0, 0, 5});
    EXPECT_EQ(player->GetPlanePoint({0, 1, 0}, {0, 0, 1}, {0, 0, -1}), glm::vec3(0, 1, 5));
    EXPECT_EQ(player->GetPlanePoint({0, 1, 0}, {0, 0, -1}, {0, 0, -1}), glm::vec3(0));
}

}  // namespace
