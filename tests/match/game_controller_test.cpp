/*
 * Drives a Game inside a built scene with a frame loop and checks its pointers, pause hooks, path
 * markers, shot point choice and sound playback. Generators and the ball template are registered
 * once for the suite, then a new scene with points, camera, game and ball is built for each test.
 * The tests look up helper objects by name and read their renderers and transforms, so the strings
 * used here must match the names in the scene. Where timing matters, the loop is stepped and the
 * result is read after the frames.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "body_test_support.h"
#include "content/sounds/register.h"
#include "content/textures/register.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "match/ball.h"
#include "match/game.h"
#include "match/scene_points.h"

namespace {

// Counts the pause and resume hooks, so a test can tell one call from none or two.
class CountingGame : public Game {
  public:
    int paused = 0, resumed = 0;
    void OnPaused() override { ++paused; }
    void OnResume() override { ++resumed; }
};

class GameController : public body_test::SceneLoop {
  protected:
    // GoogleTest runs this once before the first SetUp of the suite, so the registrations are in
    // place when the scene is loaded and the ball created.
    static void SetUpTestSuite() {
        RegisterTextureGenerators();
        Sounds::RegisterSoundGenerators();
        RegisterBallTemplate();
    }

    void SetUp() override {
        loop->SetPhysics(&physics);
        Build([this](engine::Scene& s) {
            scene = &s;
            LoadScenePoints(s);
            engine::Object* eye = s.CreateObject("Main Camera");
            camera = eye->AddComponent<engine::Camera>();
            eye->transform().SetPosition({36, 3, 4});
            engine::Object* g = s.CreateObject("game");
            g->AddComponent<engine::AudioSource>();
            game = g->AddComponent<CountingGame>();
            ball = Ball::Create(s, 1, true);
        });
        game->Initialize();
        // The base forgets the balls of an earlier scene; a controller makes its own after it.
        Ball::SetCurrent(ball);
        ball->ResetState({44, 0});
    }

    // The order of the children is the marker index, so markers[k] is the k-th dot along the path.
    std::vector<engine::SpriteRenderer*> Markers() const {
        std::vector<engine::SpriteRenderer*> out;
        for (engine::Object* c : scene->Find("shootout points")->children()) {
            out.push_back(c->GetComponent<engine::SpriteRenderer>());
        }
        return out;
    }

    engine::Physics physics;
    engine::Scene* scene = nullptr;
    engine::Camera* camera = nullptr;
    CountingGame* game = nullptr;
    Ball* ball = nullptr;
};

TEST_F(GameController, InitializeHidesHelpersAndRegistersItself) {
    EXPECT_EQ(Game::current, game);
    EXPECT_FALSE(game->PointerIsShowing(Pointer::ball));
    EXPECT_FALSE(game->PointerIsShowing(Pointer::action));
    // The helper objects stay in the scene, since their positions are still read; just their
    // sprites are switched off.
    for (const char* helpers : {"shot points", "test points", "shootout points"}) {
        for (engine::Object* c : scene->Find(helpers)->children()) {
            EXPECT_FALSE(c->GetComponent<engine::SpriteRenderer>()->enabled) << helpers;
        }
    }
    game->ShowPointer(Pointer::action, {40, 0, 2});
    EXPECT_TRUE(game->PointerIsShowing(Pointer::action));
    EXPECT_EQ(game->GetPointer(Pointer::action)->transform().position(), glm::vec3(40, 0, 2));
    game->HideAllPointers();
    EXPECT_FALSE(game->PointerIsShowing(Pointer::action));
}

TEST_F(GameController, PauseAndResumeReachTheController) {
    // Pause and Resume are static, so the counters also show that the calls reach the live
    // instance.
    Game::Pause();
    EXPECT_TRUE(Game::isPause());
    Game::Resume();
    EXPECT_FALSE(Game::isPause());
    EXPECT_EQ(game->paused, 1);
    EXPECT_EQ(game->resumed, 1);
}

// Nine dots, one every 0.1 s, each shown for a second; the first pulled towards the first
// control point, the last short of the end.
TEST_F(GameController, PathMarkersAppearOneAfterAnotherAndGo) {
    ShootoutInfo info;
    info.points = {{44, 0.13f, 0}, {46, 0.5f, 0.5f}, {48, 1, 1}, {50, 1.2f, 1.2f}, {55, 1.5f, 2}};
    game->DrawShootoutPoints(info, {1, 1, 0, 1});
    const std::vector<engine::SpriteRenderer*> markers = Markers();
    ASSERT_EQ(markers.size(), 9u);
    // Five control points give nine markers, with a dot between each pair of neighbours: marker 4
    // sits on points[2] and marker 3 halfway between points[1] and points[2]. The two end markers
    // are shifted off their control points, by 0.4 and 0.2.
    EXPECT_NEAR(glm::distance(markers[0]->transform().position(), info.points[0]), 0.4f, 1e-4f);
    EXPECT_NEAR(glm::distance(markers[8]->transform().position(), info.points[4]), 0.2f, 1e-4f);
    EXPECT_EQ(markers[4]->transform().position(), info.points[2]);
    EXPECT_EQ(markers[3]->transform().position(), (info.points[1] + info.points[2]) * 0.5f);

    // Frames of 0.02 s: marker k (k = 1..7) shows from 0.1·k s to 0.1·k + 1 s, give or take
    // the frame either edge falls in.
    std::vector<int> firstShown(9, -1), lastShown(9, -1);
    // 150 frames are 3 s, which leaves room for the last marker, due at about 1 s, to appear and
    // go.
    for (int frame = 1; frame <= 150; ++frame) {
        RunFrames(1);
        for (int k = 0; k < 9; ++k) {
            if (!markers[k]->enabled) continue;
            if (firstShown[k] < 0) firstShown[k] = frame;
            lastShown[k] = frame;
        }
    }
    // Marker 3, for example, should appear near frame 15 and last be seen near frame 65. The ends
    // are checked apart because they don't follow 5 * k: marker 0 comes together with marker 1
    // near frame 5, and marker 8 near frame 50 instead of 40.
    for (int k = 1; k < 8; ++k) {
        EXPECT_NEAR(firstShown[k], 5 * k, 1) << k;
        EXPECT_NEAR(lastShown[k] - firstShown[k], 50, 2) << k;
    }
    EXPECT_NEAR(firstShown[0], 5, 1);
    EXPECT_NEAR(firstShown[8], 50, 1);
    EXPECT_EQ(markers[1]->color, glm::vec4(1, 1, 0, 1));
}

TEST_F(GameController, BallPointerStaysBetweenBallAndCamera) {
    // The eyes differ in side, height and distance, so a pointer at a fixed offset from the ball
    // could not pass.
    for (const glm::vec3 eye : {glm::vec3(36, 3, 4), glm::vec3(50, 8, -12), glm::vec3(44, 1, 6)}) {
        camera->transform().SetPosition(eye);
        game->UpdateBallPointer();
        const glm::vec3 p = game->GetPointer(Pointer::ball)->transform().position();
        const glm::vec3 b = ball->position();
        EXPECT_NEAR(glm::distance(p, b), 0.25f, 1e-4f);
        // Both vectors have unit length, so the dot product is the cosine of the angle between
        // them; above 0.9999 the pointer is less than one degree off the line to the camera.
        EXPECT_GT(glm::dot(glm::normalize(p - b), glm::normalize(eye - b)), 0.9999f);
    }
}

TEST_F(GameController, RandomShotPointAvoidsTheOneAskedAndCoversTheRest) {
    std::set<int> seen;
    // Eight ids remain to be drawn, so with a roughly even choice 400 draws make a missing one
    // very unlikely.
    for (int i = 0; i < 400; ++i) {
        int id = -1;
        const glm::vec2 p = game->GetRandomShotPoint(id, 3);
        ASSERT_NE(id, 3);
        const glm::vec3 spot = scene->Find("shot points")->GetChild(id)->transform().position();
        // The result is a point on the ground, so its y is the z of the scene position.
        EXPECT_EQ(p, glm::vec2(spot.x, spot.z));
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 8u);
    int id = -1;
    // 99 is none of the ids, so nothing is excluded now. The set still holds the eight ids from
    // above, and this loop has to add just the ninth.
    for (int i = 0; i < 200; ++i) {
        game->GetRandomShotPoint(id, 99);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST_F(GameController, PlayingTheSameClipAgainDoesNotRestartIt) {
    const engine::AudioClipRef clip = engine::resources::LoadAudio("sounds/clap_long");
    ASSERT_NE(clip, nullptr);
    auto* source = game->GetComponent<engine::AudioSource>();
    game->PlaySound(clip, false);
    RunFrames(10);
    const float playedFor = source->time();
    game->PlaySound(clip, false);
    EXPECT_FLOAT_EQ(source->time(), playedFor);
    // Without this check, a clip that never started would pass the comparison above with 0 on both
    // sides.
    EXPECT_GT(playedFor, 0);
}

}  // namespace
