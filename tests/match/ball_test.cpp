// The match ball on the real loop and physics: path steering, resting, kick sounds, contact
// rules, the registry and the skin and shadow that follow it.

#include "match/ball.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "body_test_support.h"
#include "content/sounds/register.h"
#include "content/textures/register.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/plane_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources.h"
#include "goal_fixture.h"
#include "match/ball_physics.h"
#include "match/fade_controller.h"
#include "match/geom.h"
#include "match/robot_cam.h"

namespace {

// Reaches the contact handler with an exact velocity, which a real bounce never gives.
struct ContactAccess : Ball {
    using Ball::OnCollisionEnter;
};

// relativeVelocity is the other body's velocity relative to the ball before the contact.
void Touch(Ball& ball, const char* colliderName, const glm::vec3& relativeVelocity) {
    engine::Collision collision;
    collision.otherName = colliderName;
    collision.relativeVelocity = relativeVelocity;
    (ball.*(&ContactAccess::OnCollisionEnter))(collision);
}

// The detached skin object of the ball, among the scene's roots.
engine::Object* SkinOf(const engine::Scene& scene, const Ball& ball) {
    for (engine::Object* root : scene.roots()) {
        if (&root->transform() == ball.skin) return root;
    }
    return nullptr;
}

float HeadingDegrees(const glm::vec3& v) {
    return glm::degrees(std::atan2(v.z, v.x));
}

class BallTest : public body_test::SceneLoop {
  protected:
    static void SetUpTestSuite() {
        RegisterTextureGenerators();
        Sounds::RegisterSoundGenerators();
        RegisterBallTemplate();
    }

    void SetUp() override {
        Ball::ClearRegistry();
        loop->SetPhysics(&physics);
        Build([this](engine::Scene& s) {
            scene = &s;
            s.CreateObject("Terrain")->AddComponent<engine::PlaneCollider>()->material =
                BallPhysics().grass;
            ball = Ball::Create(s, 3, true);
        });
        ASSERT_NE(ball, nullptr);
    }

    // Kicked from a point in the air, so nothing but the ball's own rules steers it.
    void Place(const glm::vec3& at) {
        ball->SetKinematic(true);
        ball->SetPosition(at);
        RunFrames(1);
    }

    ShootoutInfo Path(std::vector<glm::vec3> points, float speed) const {
        ShootoutInfo info;
        info.speed = speed;
        info.points = std::move(points);
        info.yDirectionEnabled = true;
        return info;
    }

    engine::Physics physics;
    engine::Scene* scene = nullptr;
    Ball* ball = nullptr;
};

// The index of the path point the ball's velocity aims at (on the ground), or -1.
int AimedPoint(const Ball& ball, const std::vector<glm::vec3>& points) {
    const glm::vec2 d = Geom::Normalize(ball.direction2d());
    for (size_t i = 1; i < points.size(); ++i) {
        const glm::vec2 to = Geom::Normalize(Geom::V2(points[i]) - ball.position2d());
        if (glm::dot(d, to) > 0.9999f) return int(i);
    }
    return -1;
}

float GroundDistanceToTrack(const std::vector<glm::vec2>& track, const glm::vec2& point) {
    float best = 1e9f;
    for (size_t i = 1; i < track.size(); ++i) {
        const glm::vec2 a = track[i - 1], ab = track[i] - a;
        const float t = glm::clamp(glm::dot(point - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        best = std::min(best, glm::distance(point, a + ab * t));
    }
    return best;
}

TEST_F(BallTest, FollowsTheFivePointPathThenFliesFree) {
    const glm::vec3 start(44, 1.5f, 0);
    Place(start);
    const ShootoutInfo info = Path(
        {start, {47, 1.9f, 0.8f}, {50, 2.1f, 1.8f}, {52.5f, 2.0f, 1.6f}, {56, 1.6f, 0.2f}}, 25);
    ball->Shot(info);
    EXPECT_TRUE(ball->isTargetMode());
    EXPECT_EQ(AimedPoint(*ball, info.points), 1);

    std::vector<glm::vec2> track{ball->position2d()};
    std::vector<int> aims;
    float releasedHeading = 0;
    int steeringFrames = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        track.push_back(ball->position2d());
        if (ball->isTargetMode()) {
            ++steeringFrames;
            const int aim = AimedPoint(*ball, info.points);
            if (aims.empty() || aims.back() != aim) aims.push_back(aim);
        } else if (releasedHeading == 0) {
            // Released on the frame it turned towards the end point.
            EXPECT_EQ(AimedPoint(*ball, info.points), 4);
            releasedHeading = HeadingDegrees(ball->velocity());
        } else {
            // Pure physics from here: nothing turns it on the ground.
            ASSERT_NEAR(HeadingDegrees(ball->velocity()), releasedHeading, 0.01f)
                << "frame " << frame;
        }
    }
    EXPECT_EQ(aims, (std::vector<int>{1, 2, 3}));
    EXPECT_GT(steeringFrames, 10);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_LT(GroundDistanceToTrack(track, Geom::V2(info.points[size_t(i)])), 0.02f)
            << "missed point " << i;
    }
}

TEST_F(BallTest, PointsAlreadyBehindAdvanceOnePerFrame) {
    const glm::vec3 start(44, 1.5f, 0);
    Place(start);
    // 30 m/s passes each of the first three points within one step of 0.6 m.
    const ShootoutInfo info = Path(
        {start, {44.3f, 1.5f, 0}, {44.9f, 1.5f, 0.15f}, {45.5f, 1.5f, 0.1f}, {60, 1.5f, 0}}, 30);
    ball->Shot(info);
    std::vector<int> aims;
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames(1);
        aims.push_back(ball->isTargetMode() ? AimedPoint(*ball, info.points) : -1);
    }
    EXPECT_EQ(aims, (std::vector<int>{2, 3, -1, -1}));
}

TEST_F(BallTest, OnlyAPathThatLeadsTheHeightsTurnsTheBallUp) {
    const glm::vec3 start(44, 1.5f, 0);
    // The second control point is far above the line of the first.
    const std::vector<glm::vec3> points{
        start, {46, 1.5f, 0.2f}, {49, 4, 0.6f}, {52, 4, 0.4f}, {56, 2, 0}};
    for (const bool followHeights : {false, true}) {
        Place(start);
        ShootoutInfo info = Path(points, 25);
        info.yDirectionEnabled = followHeights;
        ball->Shot(info);
        float largestJump = 0;
        float lastRise = ball->velocity().y;
        for (int frame = 0; frame < 12; ++frame) {
            RunFrames(1);
            // Gravity and drag alone change the rise by about 0.2 m/s a frame.
            largestJump = std::max(largestJump, std::abs(ball->velocity().y - lastRise));
            lastRise = ball->velocity().y;
        }
        if (followHeights) {
            EXPECT_GT(largestJump, 3) << "the path's heights were not followed";
        } else {
            EXPECT_LT(largestJump, 0.3f) << "a low shot lost its own vertical motion";
        }
    }
}

TEST_F(BallTest, ShortPathsAndTouchesLeaveTheFlightToPhysics) {
    const glm::vec3 start(44, 1.5f, 0);
    const std::vector<glm::vec3> five{
        start, {47, 1.9f, 1.5f}, {50, 2.1f, 3}, {52.5f, 2.0f, 2}, {56, 1.6f, 0}};
    struct Case {
        const char* what;
        std::vector<glm::vec3> points;
        int touchAfter;  // frames before a player touches it; -1 never
        bool kickedOn;   // and then kicked straight on, as a keeper clears a caught ball
    };
    const Case cases[] = {{"two points", {start, {56, 1.6f, 2}}, -1, false},
                          {"touched at once", five, 0, false},
                          {"touched in flight", five, 5, false},
                          {"caught and kicked on", five, 3, true}};
    for (const Case& c : cases) {
        Place(start);
        ball->Shot(Path(c.points, 25));
        EXPECT_EQ(ball->isTargetMode(), c.points.size() > 2) << c.what;
        RunFrames(c.touchAfter < 0 ? 0 : c.touchAfter);
        ball->playerCollision = true;
        if (c.kickedOn) ball->Shot({0.8f, 0, 0.6f}, 20, false, false);
        const float heading = HeadingDegrees(ball->velocity());
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames(1);
            ASSERT_NEAR(HeadingDegrees(ball->velocity()), heading, 0.01f)
                << c.what << ", frame " << frame;
        }
    }
}

TEST_F(BallTest, ASlowLowBallComesToRest) {
    struct Case {
        float height;
        bool stops;
    };
    for (const Case c : {Case{0.2f, true}, Case{0.3f, false}}) {
        Place({44, c.height, 0});
        ball->Shot({1, 0, 0}, 0.4f, false, false);
        RunFrames(1);
        if (c.stops) {
            EXPECT_EQ(ball->speed(), 0) << "at " << c.height;
        } else {
            EXPECT_GT(ball->speed(), 0.4f) << "at " << c.height;
        }
    }
}

TEST_F(BallTest, KicksCloseTogetherPlayOneSound) {
    // Long enough to still be playing at the second kick, so a restart shows.
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(engine::AudioClip::kSampleRate * 2, 0.0f);
    ball->kickSounds = {clip};
    struct Case {
        int framesApart;
        float expectedPlayTime;  // from the kick that played last
    };
    // Far enough apart from the case before that its first kick always sounds.
    RunFrames(50);
    for (const Case c : {Case{15, 0.3f}, Case{30, 0.0f}}) {
        ball->Shot({1, 0, 0}, 5, false, true);
        ASSERT_TRUE(ball->mAudio->isPlaying());
        RunFrames(c.framesApart);
        ball->Shot({1, 0, 0}, 5, false, true);
        EXPECT_NEAR(ball->mAudio->time(), c.expectedPlayTime, 1e-3)
            << c.framesApart * 0.02f << " s apart";
        RunFrames(50);
    }
}

TEST_F(BallTest, ContactsShapeTheFlightByColliderName) {
    struct Case {
        const char* collider;
        glm::vec3 before;  // the velocity the physics step left
        glm::vec3 after;
        bool pole;
        bool endsSteering;
        bool cameDown = true;  // fell onto the collider rather than leaving it
    };
    const Case cases[] = {
        {"Terrain", {3, 0.5f, 0}, {3, 1.0f, 0}, false, false},
        {"Terrain", {3, 4, 0}, {3, 6, 0}, false, false},
        {"Terrain", {3, 12, 0}, {3, 12, 0}, false, false},
        {"Terrain", {3, 0.04f, 0}, {3, 0.04f, 0}, false, false},
        // Kicked up off the grass: no bounce to liven.
        {"Terrain", {3, 4, 0}, {3, 4, 0}, false, false, false},
        {"collider02", {12, 0, 0}, {10, 0, 0}, true, true},
        {"collider02", {5, 0, 0}, {5, 0, 0}, false, true},
        {"collider001", {0, 0, 9}, {0, 0, 8}, false, true},
        {"wall player", {20, 0, 0}, {15, 0, 0}, false, true},
    };
    for (const Case& c : cases) {
        Place({44, 1.5f, 0});
        ball->Shot(Path({{44, 1.5f, 0}, {47, 1.5f, 0}, {50, 1.5f, 0}, {53, 1.5f, 0}}, 10));
        ball->mAudio->Stop();
        ball->SetVelocity(c.before);
        Touch(*ball, c.collider, c.cameDown ? glm::vec3(0, 5, 0) : glm::vec3(0, -c.before.y, 0));
        const glm::vec3 v = ball->velocity();
        const std::string label = std::string(c.collider) + " at " + std::to_string(c.before.x) +
                                  ", " + std::to_string(c.before.y);
        EXPECT_NEAR(glm::distance(v, c.after), 0, 1e-4) << label;
        EXPECT_EQ(ball->mAudio->isPlaying() && ball->mAudio->playingClip() == ball->clipPole,
                  c.pole)
            << label;
        EXPECT_EQ(ball->isTargetMode(), !c.endsSteering) << label;
    }
}

TEST_F(BallTest, RegistryKeepsTheBallsAndOneCurrent) {
    EXPECT_EQ(Ball::current, ball);
    ASSERT_EQ(Ball::balls, std::vector<Ball*>{ball});
    Ball* second = Ball::Create(*scene, 5, false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Ball::current, ball);
    EXPECT_EQ(Ball::balls, (std::vector<Ball*>{ball, second}));
    Ball::SetCurrent(second);
    EXPECT_EQ(Ball::current, second);
    Ball::SetCurrent(nullptr);
    EXPECT_EQ(Ball::current, nullptr);
    EXPECT_EQ(Ball::balls.size(), 2u);

    // Destroyed once, however often asked.
    const size_t roots = scene->roots().size();
    Ball::Destroy(second, true);
    Ball::Destroy(second, true);
    EXPECT_TRUE(second->isDestroy);
    EXPECT_EQ(Ball::balls, std::vector<Ball*>{ball});
    EXPECT_EQ(scene->roots().size(), roots - 3) << "ball, skin and shadow go together";
    RunFrames(1);

    Ball::SetCurrent(ball);
    Ball* third = Ball::Create(*scene, 1, false);
    Ball::DestroyAll();
    EXPECT_TRUE(Ball::balls.empty());
    EXPECT_TRUE(ball->isDestroy);
    EXPECT_TRUE(third->isDestroy);
    RunFrames(1);
    // The destroyed current ball is not left behind for others to use.
    EXPECT_EQ(Ball::current, nullptr);
    EXPECT_EQ(scene->Find("skin"), nullptr);
    EXPECT_EQ(scene->Find("shadow"), nullptr);
    Ball::DestroyAll();
}

TEST_F(BallTest, SkinAndShadowFollowWithoutTheBodysTurn) {
    engine::Object* skin = SkinOf(*scene, *ball);
    ASSERT_NE(skin, nullptr) << "the skin is a root of its own";
    auto* renderer = skin->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->materials[0]->mainTexture,
              engine::resources::LoadTexture("textures/ball_3"));
    ASSERT_NE(ball->skinCollider, nullptr);
    EXPECT_FALSE(ball->skinCollider->enabled);
    EXPECT_EQ(ball->bodyCollider->radius, Ball::radius);

    Place({44, Ball::radius, 0});
    ball->Shot({0, 0, 1}, 8, false, false);
    ball->mRigidbody->SetAngularVelocity({0, 30, 0});
    const glm::quat skinBefore = ball->skin->rotation();
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        const glm::vec3 p = ball->position();
        ASSERT_EQ(ball->skin->position(), p);
        ASSERT_EQ(ball->shadow->position(), glm::vec3(p.x, 0, p.z));
    }
    // Rolling along +z turns the skin about its right axis, which stays level.
    EXPECT_NE(ball->skin->rotation(), skinBefore);
    EXPECT_NEAR(ball->skin->right().y, 0, 1e-3);
    EXPECT_NEAR(std::abs(ball->skin->right().x), 1, 1e-3);
}

TEST_F(BallTest, ADiedOutShotFadesAndGoes) {
    Ball* spare = Ball::Create(*scene, 2, false);
    ASSERT_NE(spare, nullptr);
    spare->shotAfterDestroy = true;
    spare->SetPosition({40, Ball::radius, 5});
    RunFrames(1);
    spare->Shot({1, 0, 0}, 0.8f, false, false);
    RunFrames(1);
    engine::Object* skin = SkinOf(*scene, *spare);
    ASSERT_NE(skin, nullptr);
    const FadeController* fade = skin->GetComponent<FadeController>();
    EXPECT_FALSE(spare->shotAfterDestroy);
    EXPECT_TRUE(fade->active());
    // Gone two seconds after it died out.
    RunFrames(99);
    EXPECT_FALSE(spare->isDestroy);
    EXPECT_LT(fade->alpha(), 0.1f);
    RunFrames(2);
    EXPECT_EQ(Ball::balls, std::vector<Ball*>{ball});
    // The current ball is never removed by its own shot.
    ball->shotAfterDestroy = true;
    ball->Shot({1, 0, 0}, 0.8f, false, false);
    RunFrames(150);
    EXPECT_FALSE(ball->isDestroy);
}

TEST_F(BallTest, RaycastPicksTheBallOnScreen) {
    engine::Camera::SetScreenSize({1280, 720});
    engine::Object* eye = scene->CreateObject("Main Camera");
    eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition({38, 2, 0});
    eye->transform().LookAt({44, 0, 0});
    Place({44, Ball::radius, 0});
    const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(ball->position());
    EXPECT_TRUE(ball->Raycast({screen.x, screen.y}, 0.3f));
    EXPECT_FALSE(ball->Raycast({screen.x + 200, screen.y}, 0.3f));
}

// The current ball is what the goal net and the camera rig follow, and they let go of it
// when it goes.
using BallAtGoal = goal_test::GoalTest;

TEST_F(BallAtGoal, NetAndRigFollowTheCurrentBallAndLetGoOfIt) {
    engine::Scene& s = ball->scene();
    engine::Object* rigObject = s.CreateObject("robot cam");
    rigObject->AddComponent<engine::Animation>();
    s.CreateObject("eye", rigObject);
    RobotCam* rig = rigObject->AddComponent<RobotCam>();
    ASSERT_EQ(RobotCam::current, rig);

    Ball* other = Ball::Create(s, 4, true);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(cloth().sphereCount(), 1);
    EXPECT_EQ(rig->eyeTarget, &other->transform());
    // Shot into the net, the new ball's skin is what the net feels.
    other->SetKinematic(true);
    other->SetPosition({44, Ball::radius, 1});
    Run(1);
    other->Shot(glm::normalize(glm::vec3(11, 1.3f, 0)), 25, false, false);
    float bulge = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Run(1);
        for (int i = 0; i < cloth().pointCount(); ++i) {
            bulge = std::max(bulge, glm::distance(cloth().position(i), cloth().restPosition(i)));
        }
    }
    EXPECT_GT(bulge, 0.1f);

    Ball::Destroy(other, true);
    Run(1);
    EXPECT_EQ(cloth().sphereCount(), 0) << "the net still holds a ball that has gone";
    EXPECT_EQ(rig->eyeTarget, nullptr);
    EXPECT_EQ(Ball::current, nullptr);
    Run(20);
}

}  // namespace
