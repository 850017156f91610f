// The goalkeeper on the real loop, physics and animator, among the shipped scene points and
// zones: where it expects the ball, how it steps and dives, the penalty the user defends, the
// slow keeper, catching and parrying, the save credit, and a real shot into the corner.

#include "match/gk_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/players/footballer.h"
#include "content/sounds/register.h"
#include "content/textures/register.h"
#include "core/settings.h"
#include "engine/animation/animator.h"
#include "engine/app_loop.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/plane_collider.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "match/area.h"
#include "match/ball.h"
#include "match/ball_physics.h"
#include "match/direction_sets.h"
#include "match/game.h"
#include "match/geom.h"
#include "match/goal.h"
#include "match/match_hud.h"
#include "match/scene_points.h"
#include "modes/freekick/rival_aim.h"
#include "modes/freekick/set_piece_layout.h"

namespace {

constexpr glm::vec3 kSpot{44, Ball::radius, 0};
// A ground point: its second component is world z, so position2d().y and goPoint().y below are
// sideways positions along the goal, with the keeper 10.4 m in front of the spot.
constexpr glm::vec2 kHome{54.4f, 0};

// Counts calls instead of drawing. Only hiding the controls and only defensive scores are counted,
// and the counters run on until a test clears them.
class FakeHud : public MatchHud {
  public:
    int hidden = 0;
    int defensive = 0;
    void ShowControls(bool show) override { hidden += show ? 0 : 1; }
    void AddScore(ScoreType type) override { defensive += type == ScoreType::defensive; }
};

// Fills in nothing but the position. That is enough to switch the keeper's behaviour: with
// MainPos::D he counts as a field player and is slow outside the shootout mode.
PlayerPtr InGoal(MainPos position) {
    auto player = std::make_shared<Player>();
    player->data = std::make_shared<DataPlayer>();
    player->data->mevki = position;
    return player;
}

// Five points on a straight line from the spot that passes the crossing point's line with the
// ball's centre one radius above it.
ShootoutInfo PathThrough(const glm::vec3& crossing, float speed = 20) {
    const glm::vec3 centre = crossing + glm::vec3(0, Ball::radius, 0);
    // Running 10% past the crossing puts it inside the last of the four segments, the one the
    // keeper's prediction uses. For a crossing at x = 54.4 the points lie at x = 44, 46.86, 49.72,
    // 52.58 and 55.44. The prediction takes the ball radius off again, so shotTarget() comes out
    // as the crossing itself.
    const glm::vec3 end = kSpot + (centre - kSpot) * 1.1f;
    ShootoutInfo info;
    info.speed = speed;
    info.yDirectionEnabled = true;
    for (int i = 0; i < 5; ++i) info.points.push_back(glm::mix(kSpot, end, i / 4.0f));
    return info;
}

// Builds a fresh scene with terrain, game, goal, zones, ball and keeper for each test and drives
// it frame by frame. A test normally calls Reset to put ball and keeper in place, then either
// Shoot, or Run alone to let the keeper react while the ball stays on the spot. The raw pointers
// refer to objects in the loaded scene and are filled by its builder.
class KeeperTest : public ::testing::Test {
  protected:
    // KeeperTouch inherits this and is a suite of its own, so a full run makes these registrations
    // more than once in one process.
    static void SetUpTestSuite() {
        RegisterTextureGenerators();
        Sounds::RegisterSoundGenerators();
        RegisterBallTemplate();
    }

    KeeperTest() {
        engine::LoopSettings settings;
        // Each frame advances time by one fixed step of 0.02 s, so the frame counts in the tests
        // are times: 50 frames are one second.
        settings.fixedFrameDelta = engine::Time::fixedDeltaTime();
        loop = std::make_unique<engine::AppLoop>(settings);
        loop->SetPhysics(&physics);
    }

    void SetUp() override {
        // Mode, HUD, settings and ball registry are static and outlive a test, so they are set
        // before the scene is built on top of them.
        Vector::Initialize();
        Ball::ClearRegistry();
        Settings::current = std::make_shared<Settings>();
        Game::mode = GameMode::freeKick;
        MatchHud::current = &hud;
        // The builder captures this fixture, which is gone after the test, so the scene is
        // registered and loaded under the running test's own name.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        engine::Scenes::Register(name, [this](engine::Scene& s) {
            s.CreateObject("Terrain")->AddComponent<engine::PlaneCollider>()->material =
                BallPhysics().grass;
            game = s.CreateObject("game")->AddComponent<Game>();
            goal = s.CreateObject("goal")->AddComponent<Goal>();
            ASSERT_FALSE(LoadScenePoints(s).empty());
            AddArea(s);
            ball = Ball::Create(s, 1, true);
            engine::Object* body = Players::CreateFootballer(s, "keeper", Players::Role::Keeper);
            ASSERT_NE(body, nullptr);
            gk = body->AddComponent<GkController>();
        });
        engine::Scenes::Load(name);
        loop->RunFrame();
        // An ASSERT inside the builder leaves only the lambda, not SetUp. Checking the pointers
        // again here is what stops the test when the scene could not be built.
        ASSERT_NE(gk, nullptr);
        ASSERT_NE(ball, nullptr);
        gk->data = InGoal(MainPos::G);
        GkController::SetCurrent(gk);
        Reset();
    }

    void TearDown() override {
        // The HUD is a member of this fixture, so the static pointer would dangle once the test
        // ends. The zones are cleared too, so that the next test starts without this scene's goal
        // areas.
        MatchHud::current = nullptr;
        for (Area2D* area : {&Area::game, &Area::cam, &Area::goal, &Area::goalLeft,
                             &Area::goalMiddle, &Area::goalRight})
            *area = {};
        Game::mode = GameMode::none;
    }

    // Mode and shooter are set first because the plain Reset reads the mode to choose between the
    // penalty spot and kHome.
    void Reset(GameMode mode, Shooter shooter) {
        Game::mode = mode;
        game->shooter = shooter;
        Reset();
    }
    // Leaves mode and shooter as they are, so a case that needs others must use the overload
    // above. The closing frame lets the components run once from the new positions, and it counts
    // towards any timer that is still pending.
    void Reset() {
        game->state = ShotState::begin;
        ball->ResetState(Geom::V2(kSpot));
        gk->ResetState(Game::mode == GameMode::penalty ? PenaltyKeeper() : kHome);
        RunFrames(1);
    }

    // Where the match puts the keeper for a penalty.
    glm::vec2 PenaltyKeeper() const {
        return SetPieceLayout::KeeperPenaltySpot({goal->center, goal->left, goal->right},
                                                 goal->direction);
    }
    // A point on the line the penalty keeper guards.
    glm::vec3 OnPenaltyLine(float height, float z) const { return {PenaltyKeeper().x, height, z}; }

    // As the match does it: the keeper hears of the shot, then the ball is struck.
    void Shoot(const ShootoutInfo& info) {
        // Run fixes the predicted crossing and draws whether the keeper is slow or dives the wrong
        // way, so those can be read before any frame has passed.
        gk->Run(info);
        game->state = ShotState::shooting;
        ball->Shot(info);
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) loop->RunFrame();
    }
    // Frames until the keeper has an action, at most count; the frames it took.
    int RunUntilAction(int count) {
        for (int i = 1; i <= count; ++i) {
            loop->RunFrame();
            if (gk->action() != GkAction::none) return i;
        }
        // Callers assert a result above 0, so a timeout fails there and not in a later check.
        return -1;
    }

    // Physics before the loop, so the loop unloads its scenes while the world still exists.
    engine::Physics physics;
    std::unique_ptr<engine::AppLoop> loop;
    FakeHud hud;
    Game* game = nullptr;
    Goal* goal = nullptr;
    Ball* ball = nullptr;
    GkController* gk = nullptr;
};

// Allows 1 mm per component and labels each failure with the case, since these tables use no
// SCOPED_TRACE.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Prediction.

TEST_F(KeeperTest, PredictsTheCrossingOfItsOwnPlaneLoweredByTheBallRadius) {
    struct Case {
        const char* what;
        glm::vec2 keeper;
        glm::vec3 from, direction, expected;
    };
    // What the prediction returns when there is no crossing: the world origin lowered by the
    // radius, not a point near the goal.
    const glm::vec3 miss{0, -Ball::radius, 0};
    // The path is followed until it reaches the keeper's x. From the spot that is 10.4 m, so the
    // direction {1, 0.1, 0.2} rises 1.04 and drifts 2.08; with the keeper at 53.9 it is 9.9 m,
    // giving 0.99 and 1.98. The ball starts one radius up and the result is lowered by one, so the
    // radius cancels out.
    for (const Case& c : {
             Case{"toward the goal", kHome, kSpot, {1, 0.1f, 0.2f}, {54.4f, 1.04f, 2.08f}},
             Case{"the plane moves with the keeper",
                  {53.9f, 1},
                  kSpot,
                  {1, 0.1f, 0.2f},
                  {53.9f, 0.99f, 1.98f}},
             Case{"along the line", kHome, kSpot, {0, 0, 1}, miss},
             Case{"away from the goal", kHome, kSpot, {-1, 0.2f, 0}, miss},
             Case{"already past the keeper", kHome, {55, 0.5f, 0}, {1, 0, 0}, miss},
         }) {
        gk->SetPosition2d(c.keeper);
        ExpectNear(gk->GetClosestPointOnGoal(c.from, c.direction), c.expected, c.what);
    }

    // Only the path's last stretch counts.
    gk->SetPosition2d(kHome);
    ShootoutInfo info;
    info.points = {kSpot, {48, 2, 5}, {50, 1, -3}, {52, 0.5f, 1}, {56, 1.3f, 2}};
    // From x = 52 to 56 the plane at 54.4 is reached after 0.6 of the segment: the height is 0.5 +
    // 0.6 * 0.8 = 0.98, less the radius 0.13 gives 0.85, and z is 1.6. The zigzag before it would
    // lead elsewhere if it counted.
    gk->Run(info);
    ExpectNear(gk->shotTarget(), {54.4f, 0.85f, 1.6f}, "last segment");
}

TEST_F(KeeperTest, AShotThatNeverReachesItsLineLeavesTheKeeperWhereItIs) {
    // x stays at 44, so the path runs parallel to the keeper's line and the prediction is the
    // no-crossing value. The keeper must not treat that point as a target and walk off towards it.
    ShootoutInfo sideways;
    sideways.speed = 15;
    sideways.points = {kSpot, {44, 0.13f, 2}, {44, 0.13f, 4}, {44, 0.13f, 6}, {44, 0.13f, 8}};
    Shoot(sideways);
    RunFrames(40);
    EXPECT_EQ(gk->action(), GkAction::none);
    ExpectNear(gk->position2d(), kHome, "keeper");
}

// Side-steps.

TEST_F(KeeperTest, StepsOnceTowardTheCrossingPointAndFacesTheBall) {
    struct Case {
        const char* what;
        glm::vec3 crossing;
        std::optional<glm::vec2> step;
        const char* anim;
    };
    // The sideways part of a 3 m step in a direction that goes 3.5 m along the line for every 0.6
    // m in x: 3 * 3.5 / 3.551 = 2.957, negative because it is to the left. The x part is dropped,
    // so the keeper stays on his line.
    const float slide = -3 * 3.5f / std::sqrt(0.6f * 0.6f + 3.5f * 3.5f);
    // The states with sag belong to positive z and those with sol to negative z. A step never
    // overshoots a near crossing: at 1 m the keeper goes exactly there, while 6 m away he goes
    // only 1.5 m.
    for (const Case& c : {
             Case{"wide: 1.5 m toward it",
                  {54.4f, 1, 6},
                  glm::vec2(54.4f, 1.5f),
                  "yurume_sag_yan_eyik"},
             Case{"near the post: slide along the line",
                  {54.4f, 1, -3.5f},
                  glm::vec2(54.4f, slide),
                  "yurume_sol_yan_eyik"},
             Case{"near: to the point", {54.4f, 1, 1}, glm::vec2(54.4f, 1), "yurume_sag_yan_eyik"},
             Case{"at the keeper: no step", {54.4f, 1, 0.1f}, std::nullopt, "start"},
         }) {
        Reset();
        // The ball stays put, so the keeper has all the time to step and never must dive.
        gk->Run(PathThrough(c.crossing));
        game->state = ShotState::shooting;
        ASSERT_GT(RunUntilAction(20), 0) << c.what;
        EXPECT_EQ(gk->action(), GkAction::stepping) << c.what;
        EXPECT_EQ(gk->mAnimator->GetCurrentStateName(), c.anim) << c.what;
        // The row without a step still enters the stepping action, but he does not move and the
        // animator stays in its start state.
        EXPECT_EQ(gk->isMoving(), c.step.has_value()) << c.what;
        if (c.step) ExpectNear(gk->goPoint(), *c.step, c.what);
        // The ball lies at x = 44 and the keeper at 54.4, so facing it means looking along -x even
        // while he moves sideways.
        EXPECT_LT(gk->lookDirection2d().x, -0.99f) << c.what << ": faces the ball";
        // Arrived, it stands; it does not step again for the same shot.
        RunFrames(80);
        EXPECT_FALSE(gk->isMoving()) << c.what;
        EXPECT_EQ(gk->mAnimator->GetCurrentStateName(), c.step ? "idle" : "start") << c.what;
    }
}

TEST_F(KeeperTest, NeverDivesAtABallTooHighOrTooWide) {
    for (const glm::vec3 crossing : {glm::vec3(54.4f, 4.2f, 1), glm::vec3(54.4f, 1, 4.6f)}) {
        Reset();
        Shoot(PathThrough(crossing, 25));
        for (int i = 0; i < 60; ++i) {
            // Advancing one frame at a time catches a dive that begins and ends within the window;
            // checking only at the end could miss it.
            RunFrames(1);
            ASSERT_NE(gk->action(), GkAction::attack) << crossing.y << " " << crossing.z;
        }
    }
}

// Dives.

TEST_F(KeeperTest, DiveStateAndGoalFollowHeightAndDistance) {
    struct Case {
        glm::vec3 target;
        const char* state;
        glm::vec2 goal;
    };
    // The landing point keeps the target's z up to the reach, so 3.5 m is cut to 2.5. In x it lies
    // 0.3 m in front of the target, or 0.5 m for the k_top_cel row. Height and sideways distance
    // together choose the state, and the sign of z chooses its side.
    for (const Case& c : {
             Case{{54.4f, 0.3f, 0.2f}, "k_top_al_sag_yer", {54.1f, 0.2f}},
             Case{{54.4f, 0.3f, -0.2f}, "k_top_al_sol_yer", {54.1f, -0.2f}},
             Case{{54.4f, 1.7f, 0.6f}, "k_plonjon_sag", {54.1f, 0.6f}},
             Case{{54.4f, 1.0f, -2.0f}, "k_ziplama_sol_3_2", {54.1f, -2}},
             Case{{54.4f, 2.0f, 1.0f}, "k_top_cel_sag_hav_2", {53.9f, 1}},
             // Beyond the reach: as far as a dive goes.
             Case{{54.4f, 0.5f, 3.5f}, "k_ziplama_sag_3_1", {54.1f, 2.5f}},
         }) {
        Reset();
        // Starting the dive directly leaves out shot timing and the choice of whether to dive at
        // all.
        gk->StartJumpAction(c.target);
        EXPECT_EQ(gk->lastJumpState(), c.state);
        EXPECT_EQ(gk->mAnimator->GetCurrentStateName(), c.state) << "the animator has it";
        ExpectNear(gk->goPoint(), c.goal, c.state);
    }
}

TEST_F(KeeperTest, SlowKeeperReachesLessAndTheChallengeKeeperStaysOnItsLine) {
    struct Case {
        const char* what;
        GameMode mode;
        MainPos inGoal;
        glm::vec2 goal;
    };
    // Both shots cross 3.5 m out. The regular keeper is cut to 2.5 m and, in the shootout mode,
    // keeps x at 54.4; the defender is cut to 1.5 m and comes forward 0.3 m.
    for (const Case& c : {
             Case{"keeper", GameMode::shootout, MainPos::G, {54.4f, 2.5f}},
             Case{"defender in goal", GameMode::freeKick, MainPos::D, {54.1f, 1.5f}},
         }) {
        gk->data = InGoal(c.inGoal);
        Reset(c.mode, Shooter::human);
        // Run has to come before the jump: it decides whether the keeper is slow for this shot,
        // which sets the reach, and it stores the target read on the next line.
        gk->Run(PathThrough({54.4f, 0.5f, 3.5f}));
        gk->StartJumpAction(gk->shotTarget());
        ExpectNear(gk->goPoint(), c.goal, c.what);
    }
}

// The keeper plays states by name, so each name he uses has to exist in the animator's own set.
// Playing a state and reading it back shows that it does.
TEST_F(KeeperTest, EveryStateOfTheContractIsInTheAnimator) {
    for (const char* state : {"start",
                              "ready",
                              "idle",
                              "yurume_sol_yan_eyik",
                              "yurume_sag_yan_eyik",
                              "k_top_al_sol_yer",
                              "k_top_al_sag_yer",
                              "k_top_al_yat_sol",
                              "k_top_al_yat_sag",
                              "k_plonjon_sol",
                              "k_plonjon_sag",
                              "k_top_al_4",
                              "k_top_cel_sol_hav",
                              "k_top_cel_sag_hav",
                              "k_top_cel_sol_hav_2",
                              "k_top_cel_sag_hav_2",
                              "k_ziplama_sol_3_1",
                              "k_ziplama_sag_3_1",
                              "k_ziplama_sol_3_2",
                              "k_ziplama_sag_3_2",
                              "k_ziplama_sol_3_3",
                              "k_ziplama_sag_3_3",
                              "k_sol_yuvarlanma",
                              "k_sag_yuvarlanma",
                              "sevinme",
                              "uzuntu_1",
                              "uzuntu_2"}) {
        gk->PlayAnim(state);
        EXPECT_EQ(gk->mAnimator->GetCurrentStateName(), state);
    }
    // Parameter names are separate from state names: "uzuntu 1" with a space is a flag, "uzuntu_1"
    // with an underscore is a state.
    for (const char* param : {"hazir", "uzuntu 1", "uzuntu 2", "sevinme"}) {
        gk->AnimSetBool(param, true);
        EXPECT_TRUE(gk->AnimGetBool(param)) << param;
        gk->AnimSetBool(param, false);
    }
}

// The penalty the user defends.

TEST_F(KeeperTest, OnAPenaltyTheKeeperSetsItselfJustBeforeTheKick) {
    Reset(GameMode::penalty, Shooter::pc);
    gk->Run(PathThrough(OnPenaltyLine(1, 2)));
    RunFrames(35);  // 0.7 s
    EXPECT_FALSE(gk->AnimGetBool("hazir"));
    // The stance flag comes between 0.7 and 0.9 s after Run. The animator then gets another 0.4 s
    // to reach the ready state, because the flag only starts the change.
    RunFrames(10);
    EXPECT_TRUE(gk->AnimGetBool("hazir"));
    RunFrames(20);
    EXPECT_EQ(gk->mAnimator->GetCurrentStateName(), "ready");

    // A new shot before the stance came: the old one does not set the keeper mid-shot.
    Reset(GameMode::penalty, Shooter::pc);
    gk->Run(PathThrough(OnPenaltyLine(1, 2)));
    RunFrames(20);
    // Interrupts the shot 0.4 s in, before the stance is due. The 40 frames after it go well past
    // the 0.9 s at which it would have come, so a timer left running would show.
    Reset(GameMode::freeKick, Shooter::pc);
    RunFrames(40);
    EXPECT_FALSE(gk->AnimGetBool("hazir"));
}

TEST_F(KeeperTest, EveryComputerPenaltyOnTargetCrossesTheKeepersLineInTheThirdAimedAt) {
    Reset(GameMode::penalty, Shooter::pc);
    const SetPieceLayout::GoalPosts posts{goal->center, goal->left, goal->right};
    // b tenths from the centre: up to 3.7 m is inside the post; up to 1.2 m is the middle.
    for (const bool toLeft : {true, false}) {
        // Both sides, 37 widths and 3 heights give 222 aims. The prediction is made within Run, so
        // no frames are needed for any of them.
        for (int b = 1; b <= 37; ++b) {
            for (const int c : {2, 12, 24}) {
                const glm::vec3 end = RivalAim::PenaltyEnd(posts, {toLeft, b, c});
                gk->Run(game->CreateShootoutInfo(BezierInfo{}, kSpot, end, 22));
                const Area2D* aimed = b <= 12  ? &Area::goalMiddle
                                      : toLeft ? &Area::goalLeft
                                               : &Area::goalRight;
                // All three zones are tested each time, so a crossing that falls into no zone, or
                // into two at once, fails as well as one in the wrong zone.
                for (const Area2D* third : {&Area::goalLeft, &Area::goalMiddle, &Area::goalRight})
                    EXPECT_EQ(third->In(gk->shotTarget()), third == aimed)
                        << third->name << ": aim " << end.z << " crossing " << gk->shotTarget().z;
            }
        }
    }
}

TEST_F(KeeperTest, TheUserKeeperOnAPenaltyGoesWhereTheChosenSideSends) {
    // The three outcomes of the user's choice: dive at the ball, stay put with no action, or
    // commit to the chosen side although the ball goes elsewhere.
    enum class Does { meets, waits, divesToChosenPost };
    struct Case {
        const char* what;
        const Area2D* chosen;
        float z;  // where the shot crosses the keeper's line
        Does does;
    };
    // With no side chosen the keeper deals only with a middle shot and lets the others pass. Once
    // a side is chosen he always goes: at the ball if it comes into that third, otherwise to that
    // post, and this includes a middle shot.
    for (const Case& c : {
             Case{"no side, middle shot", nullptr, 0.6f, Does::meets},
             Case{"no side, left shot", nullptr, -2.4f, Does::waits},
             Case{"no side, right shot", nullptr, 2.4f, Does::waits},
             Case{"left chosen, left shot", &Area::goalLeft, -2.4f, Does::meets},
             Case{"right chosen, right shot", &Area::goalRight, 2.4f, Does::meets},
             Case{"right chosen, left shot", &Area::goalRight, -2.4f, Does::divesToChosenPost},
             Case{"left chosen, middle shot", &Area::goalLeft, 0.6f, Does::divesToChosenPost},
         }) {
        // Quick and slow keepers alike.
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            // Seeding before Reset and Shoot makes the random draws of a case repeatable; the seed
            // in the message is enough to replay a failure.
            Geom::Seed(seed);
            const std::string what = std::string(c.what) + ", seed " + std::to_string(seed);
            Reset(GameMode::penalty, Shooter::pc);
            gk->SelectArea(c.chosen);
            // The counters add up over shots, so they start from zero for each one. A dive at the
            // ball and a dive to the wrong side go to separate counters, and waiting adds to
            // neither.
            gk->dives = gk->wrongWayDives = 0;
            Shoot(PathThrough(OnPenaltyLine(0.7f, c.z), 22));
            RunFrames(60);
            const float z = gk->position2d().y;
            EXPECT_EQ(gk->dives, c.does == Does::meets ? 1 : 0) << what << ": counted";
            EXPECT_EQ(gk->wrongWayDives, c.does == Does::divesToChosenPost ? 1 : 0)
                << what << ": counted";
            switch (c.does) {
                case Does::meets:
                    EXPECT_EQ(gk->action(), GkAction::attack) << what;
                    EXPECT_GT(z * c.z, 0) << what << ": toward the ball";
                    // A slow keeper may come short of a shot 2.4 m out.
                    if (!gk->lowPerformance()) {
                        // A parry sets playerCollision and a catch sets ballControlOk, so either
                        // one counts as reaching the ball.
                        EXPECT_TRUE(ball->playerCollision || gk->ballControlOk())
                            << what << ": gets to it";
                    }
                    break;
                case Does::waits:
                    EXPECT_EQ(gk->action(), GkAction::none) << what;
                    ExpectNear(gk->position2d(), PenaltyKeeper(), what);
                    break;
                case Does::divesToChosenPost: {
                    EXPECT_EQ(gk->action(), GkAction::attack) << what;
                    const float post = c.chosen == &Area::goalLeft ? goal->left.y : goal->right.y;
                    // A positive product means that keeper and post are on the same side of the
                    // centre, whichever side was chosen.
                    EXPECT_GT(z * post, 0) << what << ": toward the chosen post";
                    break;
                }
            }
        }
    }
}

TEST_F(KeeperTest, TheWrongSideChosenDivesOneOrTwoMetresTowardThatPost) {
    std::set<int> lengths;
    // The dive length is drawn at random, so seeds are tried until both lengths have come up. If
    // one never does, the size check after the loop fails.
    for (uint32_t seed = 1; seed < 60 && lengths.size() < 2; ++seed) {
        Geom::Seed(seed);
        Reset(GameMode::penalty, Shooter::pc);
        gk->SelectArea(&Area::goalLeft);
        Shoot(PathThrough(OnPenaltyLine(0.5f, 3)));
        // One frame is enough: a dive to the wrong side does not wait for the ball to come near.
        RunFrames(1);
        ASSERT_EQ(gk->action(), GkAction::attack);
        const std::string& state = gk->lastJumpState();
        const bool oneMetre = state == "k_top_al_sol_yer";
        EXPECT_TRUE(oneMetre || state == "k_ziplama_sol_3_1") << state;
        // The animation tells which length was drawn. The expected point is 1 or 2 m from the
        // keeper's spot towards the left post, then half a metre nearer the shooter.
        const glm::vec2 dive = Geom::MovePoint(PenaltyKeeper(), goal->left, oneMetre ? 1.0f : 2.0f);
        ExpectNear(gk->goPoint(), dive + glm::vec2(-0.5f, 0), state);
        lengths.insert(oneMetre ? 1 : 2);
    }
    EXPECT_EQ(lengths.size(), 2u) << "both lengths are drawn";
    EXPECT_GE(hud.hidden, 1) << "the side controls go once the keeper commits";
}

TEST_F(KeeperTest, AReverseJumpOnTheUsersPenaltyGoesAwayFromTheBall) {
    bool seen = false;
    for (uint32_t seed = 1; seed < 60 && !seen; ++seed) {
        Geom::Seed(seed);
        Reset(GameMode::penalty, Shooter::human);
        Shoot(PathThrough(OnPenaltyLine(1.5f, 2)));
        // The wrong-way choice is made during Shoot, so seeds without it are skipped before any
        // frame runs. The flag checked after the loop keeps the test from passing when no seed
        // produced one.
        if (!gk->reverseJump()) continue;
        seen = true;
        EXPECT_FALSE(gk->lowPerformance()) << "a wrong-way dive is at full speed";
        RunFrames(1);
        ASSERT_EQ(gk->action(), GkAction::attack);
        // The shot crosses at z = +2, so away from it means negative z.
        EXPECT_LT(gk->goPoint().y, -0.9f) << "to the left, away from the ball";
        EXPECT_NE(gk->lastJumpState().find("sol"), std::string::npos) << gk->lastJumpState();
    }
    EXPECT_TRUE(seen);
}

// The slow keeper.

TEST_F(KeeperTest, AFieldPlayerInGoalIsAlwaysSlow) {
    gk->data = InGoal(MainPos::D);
    // Repeated without a fixed seed because slowness can be random for a regular keeper; for a
    // field player it has to hold on each draw.
    for (int shot = 0; shot < 20; ++shot) {
        Reset(GameMode::freeKick, Shooter::human);
        gk->Run(PathThrough({54.4f, 1, 2}));
        ASSERT_TRUE(gk->lowPerformance());
        EXPECT_FLOAT_EQ(gk->maxJumpDistance(), 1.5f);
        EXPECT_FLOAT_EQ(gk->reflexDuration(), 0.15f);
        EXPECT_FLOAT_EQ(gk->maxSpeed(), 6);
    }
    // The data still say field player, so the shootout mode alone lifts the slowness and raises
    // the top speed from 6 to 7.
    Reset(GameMode::shootout, Shooter::human);
    gk->Run(PathThrough({54.4f, 1, 2}));
    EXPECT_FALSE(gk->lowPerformance()) << "the challenge keeper is never slow";
    EXPECT_FLOAT_EQ(gk->maxSpeed(), 7);
}

TEST_F(KeeperTest, ASlowKeeperWaitsTheReflexTimeAfterTheKick) {
    struct Case {
        const char* what;
        GameMode mode;
        MainPos inGoal;
        float minDelay, maxDelay;
    };
    // Actions start on whole frames. The 0.15 s reflex is 7.5 frames, so the first possible one is
    // at 0.16 s, and the upper limit of 0.19 leaves room for one more. Without a reflex time the
    // limit of 0.03 allows one frame.
    for (const Case& c : {Case{"challenge keeper", GameMode::shootout, MainPos::G, 0, 0.03f},
                          Case{"field player", GameMode::freeKick, MainPos::D, 0.15f, 0.19f}}) {
        gk->data = InGoal(c.inGoal);
        Reset(c.mode, Shooter::human);
        Shoot(PathThrough({54.4f, 1, 2}, 12));
        const float kicked = ball->shotStartTime;
        ASSERT_GT(RunUntilAction(30), 0) << c.what;
        const float delay = engine::Time::time() - kicked;
        EXPECT_GE(delay, c.minDelay) << c.what;
        EXPECT_LE(delay, c.maxDelay) << c.what;
    }
}

// Catch and parry.

struct TouchCase {
    const char* state;
    GameMode mode;
    float leftHand, rightHand;  // distances of the hands from the ball
    const char* holder;         // "lhand", "rhand" or null for a parry
};

class KeeperTouch : public KeeperTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(KeeperTouch, CatchingStatesHoldTheBallOthersParryIt) {
    const TouchCase& c = GetParam();
    Reset(c.mode, Shooter::pc);
    gk->PlayAnim(c.state);
    // Held in place so the hands stay where the case puts them.
    gk->mAnimator->enabled = false;
    const glm::vec3 at{54, 1, 0};
    // The hands go to opposite sides of the ball along z, so each one's distance is exactly the
    // number in the row.
    gk->lhand->SetPosition(at + glm::vec3(0, 0, -c.leftHand));
    gk->rhand->SetPosition(at + glm::vec3(0, 0, c.rightHand));
    ball->SetKinematic(false);
    ball->SetPosition(at);
    ball->SetVelocity({20, 0, 0});

    // Calling the handler directly, with no frame in between, means the velocity read below is the
    // one it set, before physics can change it.
    gk->OnTouchBall(gk->pelvis);
    if (c.holder) {
        EXPECT_TRUE(gk->ballControlOk());
        EXPECT_EQ(gk->controlObj(), std::string(c.holder) == "lhand" ? gk->lhand : gk->rhand);
        EXPECT_TRUE(ball->isKinematic());
        EXPECT_FALSE(ball->playerCollision);
    } else {
        EXPECT_FALSE(gk->ballControlOk());
        EXPECT_TRUE(ball->playerCollision);
        // Not moved yet: pushed back the way it came, off the keeper's facing.
        ExpectNear(ball->velocity(), {-4, 0, 0}, "parry");
        // After a parry the sevinme flag is raised, except in the shootout mode.
        EXPECT_EQ(gk->AnimGetBool("sevinme"), c.mode != GameMode::shootout);
    }
}

// In the k_top_al_yat and _yer rows the farther hand ends up holding the ball; in the k_plonjon
// and k_top_al_4 rows it is the nearer one. The k_top_cel and k_ziplama states parry. The last row
// repeats k_top_al_4 in the shootout mode, where even a catching pose only parries.
INSTANTIATE_TEST_SUITE_P(
    KeeperTest, KeeperTouch,
    ::testing::Values(TouchCase{"k_top_al_yat_sol", GameMode::penalty, 0.2f, 0.4f, "rhand"},
                      TouchCase{"k_top_al_sol_yer", GameMode::freeKick, 0.2f, 0.4f, "rhand"},
                      TouchCase{"k_top_al_yat_sag", GameMode::penalty, 0.4f, 0.2f, "lhand"},
                      TouchCase{"k_top_al_sag_yer", GameMode::dribbling, 0.4f, 0.2f, "lhand"},
                      TouchCase{"k_top_al_4", GameMode::penalty, 0.2f, 0.4f, "lhand"},
                      TouchCase{"k_plonjon_sol", GameMode::penalty, 0.4f, 0.2f, "rhand"},
                      TouchCase{"k_plonjon_sag", GameMode::penalty, 0.2f, 0.4f, "lhand"},
                      TouchCase{"k_top_cel_sol_hav", GameMode::penalty, 0.2f, 0.4f, nullptr},
                      TouchCase{"k_ziplama_sag_3_2", GameMode::freeKick, 0.2f, 0.4f, nullptr},
                      TouchCase{"k_top_al_4", GameMode::shootout, 0.2f, 0.4f, nullptr}));

TEST_F(KeeperTest, EqualHandDistancesLeaveTheBallToTheRightHand) {
    // At the origin facing +z the straight catch is posed exactly mirrored, so a ball on the
    // body's middle plane is exactly as far from either hand.
    gk->SetPosition(glm::vec3(0));
    gk->SetLookDirection({0, 0, 1});
    gk->PlayAnim("k_top_al_4");
    RunFrames(3);
    gk->mAnimator->enabled = false;
    const glm::vec3 at{0, 0.7f, 0.6f};
    // Compared exactly on purpose: the slightest difference would make one hand nearer, and the
    // tie would not be tested at all.
    ASSERT_EQ(glm::distance(gk->lhand->position(), at), glm::distance(gk->rhand->position(), at));
    ball->SetPosition(at);
    gk->OnTouchBall(gk->pelvis);
    ASSERT_TRUE(gk->ballControlOk());
    EXPECT_EQ(gk->controlObj(), gk->rhand);
}

TEST_F(KeeperTest, AParryReturnsAShareOfTheSpeedAlongTheDive) {
    struct Case {
        float speed, returned;
    };
    // The returned speeds fit a fifth of the incoming speed kept between 4 and 8: 30 gives 6,
    // while 10 would give 2 and is raised to 4, and 50 would give 10 and is cut to 8. The
    // direction mixes the way back and the dive in equal parts, hence the normalised (-1, 0, 1).
    for (const Case& c : {Case{10, 4}, Case{30, 6}, Case{50, 8}}) {
        Reset();
        gk->SetupMotor(7, 15, 10);
        gk->Go({54.4f, 2}, 0, 1, 1, 0);  // diving toward +z
        gk->PlayAnim("k_top_cel_sag_hav");
        ball->SetKinematic(false);
        ball->SetVelocity({c.speed, 0, 0});
        gk->OnTouchBall(gk->pelvis);
        ExpectNear(ball->velocity(), glm::normalize(glm::vec3(-1, 0, 1)) * c.returned,
                   std::to_string(c.speed));
    }
}

TEST_F(KeeperTest, AHeldBallFollowsTheHandButNeverSinksBelowItsRadius) {
    for (const float handHeight : {1.4f, -0.5f}) {
        Reset();
        gk->PlayAnim("k_top_al_4");
        gk->mAnimator->enabled = false;
        // The left hand is 0.2 m from the ball in z and the right 0.4 m, so at either height the
        // left is nearer and takes the ball.
        gk->lhand->SetPosition({54, handHeight, 0.2f});
        gk->rhand->SetPosition({54, handHeight, -0.4f});
        ball->SetPosition({54, 1.4f, 0});
        gk->OnTouchBall(gk->lhand);
        ASSERT_TRUE(gk->ballControlOk());
        RunFrames(3);
        // The ball sits at a fixed offset in the hand's own frame, so it turns with the hand. Only
        // its height is limited: with the hand at -0.5 it rests on the ground but still follows in
        // x and z.
        const glm::vec3 hold = gk->lhand->TransformPoint({-0.13f, 0.13f, 0});
        ExpectNear(ball->position(), {hold.x, std::max(hold.y, Ball::radius), hold.z},
                   std::to_string(handHeight));
        EXPECT_GE(ball->position().y, Ball::radius);
        ExpectNear(ball->skin->position(), ball->position(), "skin");
    }
}

TEST_F(KeeperTest, BodyContactIsHandledAtMostEveryThirdOfASecond) {
    Reset(GameMode::freeKick, Shooter::human);
    game->state = ShotState::shooting;
    // Repeated contact leaves no count on the keeper, so the handled touches are counted by their
    // log line.
    engine::log::Capture log;
    // Resting against the chest: every step touches it.
    ball->SetKinematic(true);
    ball->SetPosition(gk->pelvis->position() + glm::vec3(0, 0.3f, 0));
    // Contacts are handled at about 0 and 0.33 s; the third would come at about 0.67 s, after the
    // half second is over.
    RunFrames(25);  // 0.5 s
    EXPECT_EQ(log.Count("Ball touch > "), 2);
    EXPECT_TRUE(ball->playerCollision);
}

// The save credit.

TEST_F(KeeperTest, ASaveIsCreditedASecondAfterTheFirstTouchUnlessAGoalCameFirst) {
    struct Case {
        const char* what;
        GameMode mode;
        Shooter shooter;
        int goalAfterFrames;  // -1: no goal
        int saved, xp;
    };
    // The credit falls due 50 frames after the first touch, so a goal at frame 40 cancels it and
    // one at frame 55 comes too late. The defensive score goes to the user only when the computer
    // shoots, and the shootout mode gives neither.
    for (const Case& c : {
             Case{"computer's shot kept out", GameMode::penalty, Shooter::pc, -1, 1, 1},
             Case{"user's shot kept out", GameMode::freeKick, Shooter::human, -1, 1, 0},
             Case{"goal within the second", GameMode::penalty, Shooter::pc, 40, 0, 0},
             Case{"goal after the credit", GameMode::penalty, Shooter::pc, 55, 1, 1},
             Case{"challenge", GameMode::shootout, Shooter::human, -1, 0, 0},
         }) {
        // Reset does not clear these totals for the next row, so they are zeroed by hand.
        gk->saved = 0;
        hud.defensive = 0;
        Reset(c.mode, c.shooter);
        game->state = ShotState::shooting;
        gk->PlayAnim("k_top_cel_sol_hav");
        gk->OnTouchBall(gk->pelvis);
        gk->OnTouchBall(gk->lhand);  // a second touch of the same shot earns nothing more
        for (int frame = 1; frame <= 70; ++frame) {
            // The goal is set before the frame runs, so the keeper sees it in that same frame.
            if (frame == c.goalAfterFrames) game->state = ShotState::goal;
            RunFrames(1);
        }
        EXPECT_EQ(gk->saved, c.saved) << c.what;
        EXPECT_EQ(hud.defensive, c.xp) << c.what;
    }
}

// A real shot.

TEST_F(KeeperTest, AShotIntoTheCornerFromTheSpotMakesTheKeeperDiveRight) {
    Reset(GameMode::penalty, Shooter::pc);
    // Without a chosen side the user's keeper would stand still for a shot this wide.
    gk->SelectArea(&Area::goalRight);
    Shoot(PathThrough(OnPenaltyLine(0.9f, 3.2f), 22));
    float highestFeet = 0;
    for (int frame = 0; frame < 75; ++frame) {
        RunFrames(1);
        // Takes the lower foot in each frame and keeps its highest value, so the check below holds
        // only if both feet were up at the same moment.
        highestFeet =
            std::max(highestFeet, std::min(gk->lfoot->position().y, gk->rfoot->position().y));
    }
    EXPECT_EQ(gk->action(), GkAction::attack);
    EXPECT_NE(gk->lastJumpState().find("sag"), std::string::npos) << gk->lastJumpState();
    EXPECT_GT(gk->position2d().y, 1.2f) << "toward the right post";
    EXPECT_GT(highestFeet, 0.25f) << "both feet off the ground";
    EXPECT_GE(hud.hidden, 1);
}

}  // namespace
