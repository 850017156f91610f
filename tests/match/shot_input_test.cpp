// Swipes on the ball, driven through the real loop, and the rules that turn them into shots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "body_test_support.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/scripted_input.h"
#include "engine/time.h"
#include "match/ball.h"
#include "match/camera_controller.h"
#include "match/direction_sets.h"
#include "match/game.h"
#include "match/goal.h"
#include "match/scene_points.h"

namespace {

constexpr glm::vec3 kBall{44, 0.13f, 0};
constexpr float kTolerance = 1e-3f;

const char* Name(BallTouchAction a) {
    switch (a) {
        case BallTouchAction::none:
            return "none";
        case BallTouchAction::touch:
            return "touch";
        case BallTouchAction::stop:
            return "stop";
        case BallTouchAction::dribbling:
            return "dribbling";
        case BallTouchAction::startShooting:
            return "startShooting";
        case BallTouchAction::shooting:
            return "shooting";
    }
    return "?";
}

// The smallest concrete controller: runs the touch loop and notes what it reports.
class TouchRecorder : public Game {
  public:
    // "start:touch", "move:dribbling", "end:shooting" ...; moves without news are left out.
    std::vector<std::string> events;
    std::vector<int64_t> frames;  // the frame of each event
    glm::vec3 dribblingDirection{0};
    ShootoutInfo shot;
    // What the target scan answers, and the corridor it was last asked about.
    bool groundTarget = false;
    mutable glm::vec2 scanStart{0}, scanDirection{0};

    bool ScanGroundTargets(const glm::vec2& start, const glm::vec2& direction) const override {
        scanStart = start;
        scanDirection = direction;
        return groundTarget;
    }

  protected:
    void Update() override { InputLoop(); }
    void OnTouchStart(BallTouchAction a) override { Note("start:", a); }
    void OnTouchContinue(BallTouchAction a, const glm::vec3& moveDirection) override {
        dribblingDirection = moveDirection;
        if (a != BallTouchAction::none) Note("move:", a);
    }
    void OnTouchEnd(BallTouchAction a, const ShootoutInfo& info) override {
        Note("end:", a);
        if (a == BallTouchAction::shooting) shot = info;
    }

  private:
    void Note(const char* phase, BallTouchAction a) {
        events.push_back(std::string(phase) + Name(a));
        frames.push_back(engine::Time::frameCount());
    }
};

using Events = std::vector<std::string>;

// The penalty seen from the user's camera: the ball on the spot, the goal, the path markers.
class ShotInput : public body_test::SceneLoop {
  protected:
    engine::ScriptedInput input;
    TouchRecorder* game = nullptr;
    Ball* ball = nullptr;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        loop->SetInput(&input);
        Game::mode = GameMode::penalty;
        Build([&](engine::Scene& s) {
            LoadScenePoints(s);
            s.CreateObject("goal")->AddComponent<Goal>();
            engine::Object* eye = s.CreateObject("Main Camera");
            camera = eye->AddComponent<engine::Camera>();
            eye->AddComponent<CameraController>();
            game = s.CreateObject("game")->AddComponent<TouchRecorder>();
            engine::Object* b = s.CreateObject("ball");
            b->transform().SetPosition(kBall);
            ball = b->AddComponent<Ball>();
        });
        game->Initialize();
        game->maxShotSpeed = 25;
        Ball::SetCurrent(ball);
        CameraController::current->SetFOV(20);
        CameraController::current->SetPosition({24, 2.6f, -4});
        CameraController::current->SetLookTarget(Goal::current->center);
    }
    void TearDown() override { Game::mode = GameMode::none; }

    glm::vec2 Screen(const glm::vec3& world) const {
        return glm::vec2(camera->WorldToScreenPoint(world));
    }
    // Pressed at the first point, moved through the others a frame each, released at the last.
    void Drag(const std::vector<glm::vec2>& path) {
        const int64_t first = engine::Time::frameCount() + 1;
        input.AtFrame(first, engine::InputEvent::PointerDown(path.front()));
        for (size_t i = 1; i < path.size(); ++i)
            input.AtFrame(first + i, engine::InputEvent::PointerMove(path[i]));
        input.AtFrame(first + path.size(), engine::InputEvent::PointerUp(path.back()));
        RunFrames(static_cast<int>(path.size()) + 2);
    }
    // A straight drag in the given number of frames.
    void Swipe(glm::vec2 from, glm::vec2 to, int steps = 8) {
        std::vector<glm::vec2> path;
        for (int i = 0; i <= steps; ++i) path.push_back(from + (to - from) * (i / float(steps)));
        Drag(path);
    }
    // From the ball to where the screen shows the world point.
    void SwipeTo(const glm::vec3& world) { Swipe(Screen(kBall), Screen(world)); }

    // The height the swipe's vertical screen length asks for.
    float ExpectedHeight(float yDistance, float k) const {
        const float bar = std::abs(Screen(kBall).y - Screen({55, 2.5f, 0}).y);
        return std::clamp(k * yDistance / bar, 0.2f, 4.0f);
    }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

TEST_F(ShotInput, AStraightSwipeIsAShotAlongTheLineToItsTarget) {
    struct Case {
        const char* name;
        glm::vec3 aim;  // what the release point shows
        bool high;
    };
    for (const Case& c : {Case{"high", {55, 2, 1}, true}, Case{"low", {48, 0.13f, 0.4f}, false}}) {
        SCOPED_TRACE(c.name);
        game->events.clear();
        engine::log::Capture log;
        SwipeTo(c.aim);
        ASSERT_EQ(game->events, (Events{"start:touch", "move:startShooting", "end:shooting"}));
        const ShootoutInfo& info = game->shot;
        ASSERT_EQ(info.points.size(), 5u);
        EXPECT_EQ(info.speed, 25);
        EXPECT_EQ(info.yDirectionEnabled, c.high);
        EXPECT_EQ(log.Count("kuvvet : "), 1);
        EXPECT_EQ(log.Count("  /  Egri mesafesi : "), 1);
        // On the goal line, where the line from the ball through the aim meets it.
        const glm::vec3 e = info.endPoint();
        EXPECT_NEAR(e.x, 55, kTolerance);
        EXPECT_NEAR(e.z, c.aim.z * 11 / (c.aim.x - 44), 0.02f);
        const float yDistance = std::abs(Screen(kBall).y - Screen(c.aim).y);
        const float height = ExpectedHeight(yDistance, 3.5f);
        EXPECT_EQ(height > 0.8f, c.high);
        // A penalty lowers only the end of a high shot.
        const glm::vec3 unlifted{e.x, height, e.z};
        EXPECT_NEAR(e.y, c.high ? height - 0.3f : height, 0.01f);
        ExpectNear(info.startPoint(), kBall, "start");
        ExpectNear(info.points[1], kBall + (unlifted - kBall) * 0.25f, "Q1");
        ExpectNear(info.points[2], kBall + (unlifted - kBall) * 0.5f, "M");
        ExpectNear(info.points[3], kBall + (unlifted - kBall) * 0.75f, "Q3");
        // The hidden test markers follow the path.
        for (int i = 0; i < 5; ++i) {
            engine::Object* marker =
                game->testPoints->owner().FindChild("point (" + std::to_string(i + 1) + ")");
            ExpectNear(marker->transform().position(), info.points[i], "marker");
        }
    }
}

TEST_F(ShotInput, ACurvedSwipeBendsThePathToItsSide) {
    struct Case {
        GameMode mode;
        float bulge;  // sideways, world z, at the swipe's middle
        float bend;   // the path's expected sideways shift at its middle
    };
    // Penalties cut a big bend to 0.5, other modes to 1.
    for (const Case& c :
         {Case{GameMode::penalty, 1.5f, 0.5f}, Case{GameMode::freeKick, -1.5f, 1}}) {
        SCOPED_TRACE(c.bulge);
        Game::mode = c.mode;
        game->events.clear();
        // Samples on the bend plane (through the ball, up to the bar line over the goal).
        std::vector<glm::vec2> path;
        const glm::vec3 end{54, kBall.y + (2.5f - kBall.y) * 10 / 11, 2};
        for (int i = 0; i <= 10; ++i) {
            const float t = i / 10.0f;
            glm::vec3 p = kBall + (end - kBall) * t;
            p.z += c.bulge * 4 * t * (1 - t);
            path.push_back(Screen(p));
        }
        Drag(path);
        ASSERT_EQ(game->events.back(), "end:shooting");
        const ShootoutInfo& info = game->shot;
        const glm::vec3 e = info.endPoint();
        const glm::vec2 chord = glm::normalize(glm::vec2(e.x - kBall.x, e.z - kBall.z));
        const glm::vec2 left(-chord.y, chord.x);
        const glm::vec2 side = c.bulge > 0 ? left : -left;
        auto shift = [&](int i, float t) {
            const glm::vec3 onChord = kBall + (e - kBall) * t;
            return glm::vec2(info.points[i].x - onChord.x, info.points[i].z - onChord.z);
        };
        EXPECT_NEAR(glm::distance(shift(1, 0.25f), side * c.bend * 0.75f), 0, kTolerance);
        EXPECT_NEAR(glm::distance(shift(2, 0.5f), side * c.bend), 0, kTolerance);
        EXPECT_NEAR(glm::distance(shift(3, 0.75f), side * c.bend * 0.75f), 0, kTolerance);
        // A curved shot reaches a little lower for the same swipe.
        const float yDistance = std::abs(Screen(kBall).y - path.back().y);
        const float high = c.mode == GameMode::penalty ? -0.3f : -0.5f;
        EXPECT_NEAR(e.y, ExpectedHeight(yDistance, 3) + high, 0.01f);
    }
}

TEST_F(ShotInput, SwipesThatAreNoShot) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> path;
        Events events;
    };
    const glm::vec2 b = Screen(kBall);
    const glm::vec2 aside = Screen({44, 0.13f, 3});
    const std::vector<Case> cases = {
        {"tap", {b, b, b}, {"start:touch", "end:stop"}},
        {"too short", {b, b + glm::vec2(0, -3)}, {"start:touch", "move:dribbling", "end:none"}},
        {"backwards", {b, Screen({41, 0.13f, 0})}, {"start:touch", "move:dribbling", "end:none"}},
        {"6 beyond the post",
         {b, Screen({49.5f, 0.13f, 4.875f}), Screen({55, 1, 9.75f})},
         {"start:touch", "move:dribbling", "end:none"}},
        {"back short before release",
         {b, Screen({55, 1, 0}), b + glm::vec2(0, -2)},
         {"start:touch", "move:startShooting", "end:none"}},
        {"off the ball", {aside, Screen({55, 1, 0})}, {"start:none", "move:dribbling", "end:none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->events.clear();
        Drag(c.path);
        EXPECT_EQ(game->events, c.events);
    }
    // A press released within one frame is still a tap.
    game->events.clear();
    input.AtFrame(engine::Time::frameCount() + 1, engine::InputEvent::PointerDown(b));
    input.AtFrame(engine::Time::frameCount() + 1, engine::InputEvent::PointerUp(b));
    RunFrames(2);
    EXPECT_EQ(game->events, (Events{"start:touch", "end:stop"}));
}

// At a low frame rate a quick flick can go down, move and come up between two frames: it is
// read from its own points, so it makes the same shot as a slow swipe along the same path.
TEST_F(ShotInput, AFlickWithinOneFrameIsTheSameShotAsASlowSwipe) {
    const glm::vec2 from = Screen(kBall), to = Screen({55, 1.6f, -2});
    std::vector<glm::vec2> path;
    for (int i = 0; i <= 6; ++i) {
        const float t = i / 6.0f;
        path.push_back(from + (to - from) * t + glm::vec2(40, 0) * (4 * t * (1 - t)));
    }
    Drag(path);
    ASSERT_EQ(game->events, (Events{"start:touch", "move:startShooting", "end:shooting"}));
    const ShootoutInfo slow = game->shot;

    game->events.clear();
    const int64_t frame = engine::Time::frameCount() + 1;
    input.AtFrame(frame, engine::InputEvent::PointerDown(path.front()));
    for (size_t i = 1; i < path.size(); ++i)
        input.AtFrame(frame, engine::InputEvent::PointerMove(path[i]));
    input.AtFrame(frame, engine::InputEvent::PointerUp(path.back()));
    RunFrames(2);
    ASSERT_EQ(game->events, (Events{"start:touch", "move:startShooting", "end:shooting"}));
    EXPECT_EQ(game->shot.speed, slow.speed);
    ASSERT_EQ(game->shot.points.size(), slow.points.size());
    for (size_t i = 0; i < slow.points.size(); ++i)
        ExpectNear(game->shot.points[i], slow.points[i], "path point");
}

TEST_F(ShotInput, ChallengeShotsAimAtALowTargetsOwnHeight) {
    Game::mode = GameMode::shootout;
    const glm::vec3 aim{55, 0.7f, 1};
    const float yDistance = std::abs(Screen(kBall).y - Screen(aim).y);
    for (bool target : {true, false}) {
        SCOPED_TRACE(target);
        game->groundTarget = target;
        SwipeTo(aim);
        ASSERT_EQ(game->events.back(), "end:shooting");
        // The ball's centre reaches the height: the ball's radius lower. Challenge shots count
        // as curved.
        const float height = target ? aim.y : ExpectedHeight(yDistance, 3);
        const float lift = height - 0.13f > 0.8f ? -0.2f : 0;
        EXPECT_NEAR(game->shot.endPoint().y, height - 0.13f + lift, 0.01f);
        EXPECT_EQ(game->scanStart, glm::vec2(kBall.x, kBall.z));
        EXPECT_NEAR(game->scanDirection.y / game->scanDirection.x, 1 / 11.0f, 1e-3f);
    }
}

TEST_F(ShotInput, FourBeyondThePostIsAShotOffTheGoal) {
    SwipeTo({55, 1, 7.75f});
    ASSERT_EQ(game->events.back(), "end:shooting");
    EXPECT_NEAR(game->shot.endPoint().x, 55, kTolerance);
    EXPECT_NEAR(game->shot.endPoint().z, 7.75f, 0.02f);
}

TEST_F(ShotInput, AFirstMoveSidewaysDribblesExactlySideways) {
    // Off the ball, nearly along +z (attack left) on the ground.
    Swipe(Screen({43, 0.13f, 2}), Screen({43.3f, 0.13f, 4}), 4);
    EXPECT_EQ(game->events, (Events{"start:none", "move:dribbling", "end:none"}));
    EXPECT_EQ(game->dribblingDirection, glm::vec3(Vector::attack.left.x, 0, Vector::attack.left.y));
}

TEST_F(ShotInput, AShotSwipeHeldStillEndsItselfAfterASecond) {
    const glm::vec2 from = Screen(kBall), to = Screen({55, 1.5f, -1});
    const int64_t first = engine::Time::frameCount() + 1;
    input.AtFrame(first, engine::InputEvent::PointerDown(from));
    for (int i = 1; i <= 4; ++i)
        input.AtFrame(first + i, engine::InputEvent::PointerMove(from + (to - from) * (i / 4.0f)));
    RunFrames(70);  // never released
    ASSERT_EQ(game->events,
              (Events{"start:touch", "move:startShooting", "end:shooting", "start:none"}));
    const float held = (game->frames[2] - game->frames[1]) * engine::Time::fixedDeltaTime();
    EXPECT_GT(held, 1.0f);
    EXPECT_LT(held, 1.1f);
    // The finger still down starts a new touch on the frame after.
    EXPECT_EQ(game->frames[3], game->frames[2] + 1);
}

TEST_F(ShotInput, HeightScalesTheSwipeByTheBallToBarDistanceOnScreen) {
    const float bar = std::abs(Screen(kBall).y - Screen({55, 2.5f, 0}).y);
    EXPECT_NEAR(game->CalcHeight(bar, false), 3.5f, kTolerance);
    EXPECT_NEAR(game->CalcHeight(bar, true), 3.0f, kTolerance);
    EXPECT_NEAR(game->CalcHeight(bar / 7, false), 0.5f, kTolerance);
    EXPECT_EQ(game->CalcHeight(0, false), 0.2f);
    EXPECT_EQ(game->CalcHeight(bar * 10, true), 4.0f);
}

// The shot rules without a scene.
class ShotRules : public ::testing::Test {
  protected:
    void SetUp() override { Vector::Initialize(); }
    void TearDown() override { Game::mode = GameMode::none; }
    TouchRecorder game;
};

TEST_F(ShotRules, BendAndLiftOfThePathByMode) {
    struct Case {
        GameMode mode;
        BezierInfo bezier;
        float endHeight;
        float bend;          // sideways shift of the middle point
        float q1, m, q3, e;  // heights added
        bool yDirectionEnabled;
    };
    using M = GameMode;
    const std::vector<Case> cases = {
        // A low end bends by 0.5 whatever the radius.
        {M::penalty, {true, 0.15f, 1}, 0.3f, 0.5f, 0, 0, 0, 0, false},
        {M::freeKick, {true, 3, -1}, 0.4f, -0.5f, 0.3f, 0, 0, 0, false},
        // Penalties cut a radius over 0.5 to 0.5; elsewhere the cap is 1.
        {M::penalty, {true, 0.8f, 1}, 2, 0.5f, 0, 0, 0, -0.3f, true},
        {M::penalty, {true, 0.4f, 1}, 2, 0.4f, 0, 0, 0, -0.3f, true},
        {M::freeKick, {true, 3, 1}, 2, 1, 0.6f, 1.2f, 0.6f, -0.5f, true},
        {M::freeKick, {true, 0.8f, -1}, 2, -0.8f, 0.6f, 1.2f, 0.6f, -0.5f, true},
        {M::dribbling, {false, 0.8f, 1}, 2, 0, 0.5f, 1.0f, 0.5f, -0.5f, true},
        {M::shootout, {}, 2, 0, 0.4f, 0.8f, 0.6f, -0.2f, true},
        // At most 0.8 is low: only a rise of the first control point, none in penalties.
        {M::freeKick, {}, 0.8f, 0, 0.3f, 0, 0, 0, false},
        {M::dribbling, {}, 0.5f, 0, 0.3f, 0, 0, 0, false},
        {M::penalty, {}, 0.8f, 0, 0, 0, 0, 0, false},
    };
    const glm::vec3 s = kBall;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " radius " << c.bezier.radius
                                        << " end height " << c.endHeight);
        Game::mode = c.mode;
        const glm::vec3 e{55, c.endHeight, 2.5f};
        const ShootoutInfo info = game.CreateShootoutInfo(c.bezier, s, e, 30);
        ASSERT_EQ(info.points.size(), 5u);
        EXPECT_EQ(info.speed, 30);
        EXPECT_EQ(info.yDirectionEnabled, c.yDirectionEnabled);
        const glm::vec2 d = glm::normalize(glm::vec2(e.x - s.x, e.z - s.z));
        const glm::vec3 left(-d.y, 0, d.x);
        auto expected = [&](float t, float shift, float lift) {
            return s + (e - s) * t + left * shift + glm::vec3(0, lift, 0);
        };
        ExpectNear(info.points[0], s, "S");
        ExpectNear(info.points[1], expected(0.25f, c.bend * 0.75f, c.q1), "Q1");
        ExpectNear(info.points[2], expected(0.5f, c.bend, c.m), "M");
        ExpectNear(info.points[3], expected(0.75f, c.bend * 0.75f, c.q3), "Q3");
        ExpectNear(info.points[4], e + glm::vec3(0, c.e, 0), "E");
    }
}

TEST_F(ShotRules, BendOfASampledSwipe) {
    struct Case {
        const char* name;
        std::vector<glm::vec3> points;
        BezierInfo expected;
    };
    const std::vector<Case> cases = {
        {"straight", {{44, 0, 0}, {46, 0.5f, 0}, {48, 1, 0}}, {false, 0, 0}},
        // The sample nearest the chord's middle measures the bend, not the farthest one.
        {"bulging left", {{44, 0, 0}, {45, 0, 1}, {46, 0, 0.3f}, {48, 0, 0}}, {true, 0.3f, 1}},
        {"bulging right", {{44, 0, 0}, {46, 0, -0.6f}, {48, 0, 0}}, {true, 0.6f, -1}},
        {"below the minimum", {{44, 0, 0}, {46, 0, 0.08f}, {48, 0, 0}}, {false, 0.08f, 1}},
        {"two samples", {{44, 0, 0}, {48, 0, 0}}, {false, 0, 0}},
        {"chord shorter than 1", {{44, 0, 0}, {44.4f, 0, 2}, {44.9f, 0, 0}}, {false, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BezierInfo b = game.CreateBezierInfo(c.points, 0.1f);
        EXPECT_EQ(b.active, c.expected.active);
        EXPECT_NEAR(b.radius, c.expected.radius, 1e-5f);
        if (c.expected.radius > 0) {
            EXPECT_EQ(b.direction, c.expected.direction);
        }
    }
}

}  // namespace
