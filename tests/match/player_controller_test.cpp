/*
 * Drives PlayerController in a small physics scene with a terrain plane, a goal, a game and a
 * ball. FieldPlayers builds that scene and resets the shared static state for each test; its
 * helpers add a player, put the ball in flight and step frames until it is deflected. The tests
 * cover the shooter's run-up, the wall player's contact with a shot and the delayed credit for a
 * block, and the defender's shadowing and lunges. Ground points are 2D: x runs towards the goal
 * line at 55 and y is world z. Role flags go in before ResetState, and a test's own shot state
 * after Fly.
 */
#include "match/player_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "body_test_support.h"
#include "content/players/footballer.h"
#include "content/sounds/register.h"
#include "content/textures/register.h"
#include "context/team.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/plane_collider.h"
#include "engine/time.h"
#include "match/ball.h"
#include "match/ball_physics.h"
#include "match/direction_sets.h"
#include "match/game.h"
#include "match/geom.h"
#include "match/goal.h"
#include "match/match_hud.h"

namespace {

// Both spots lie on the line to the middle of the goal, so the wall is 39 - 30 = 9 m in front of
// the ball.
constexpr glm::vec2 kFreeKickSpot{30, 0};
constexpr glm::vec2 kWallSpot{39, 0};

// The match flow's part the players need: the shot starts when the shooter strikes.
class TestGame : public Game {
  public:
    int shootings = 0;
    // Counts the calls as well as setting the state, so a test can tell one strike from several.
    // Fly sets the state directly and leaves the count alone.
    void StartShooting() override {
        state = ShotState::shooting;
        ++shootings;
    }
};

class HudSpy : public MatchHud {
  public:
    int defensive = 0;
    void ShowControls(bool) override {}
    // The comparison adds 1 for a defensive score and 0 for any other type, so other scores leave
    // the count unchanged.
    void AddScore(ScoreType type) override { defensive += type == ScoreType::defensive; }
};

std::shared_ptr<DataTeam> BlueKit() {
    auto data = std::make_shared<DataTeam>();
    data->forma1 = data->forma2 = "#0000FF";
    return data;
}

// The pointers to the scene, the game and the ball are borrowed from the scene that SetUp builds.
// The physics, the HUD spy and the team belong to the fixture, and other objects are handed their
// addresses.
class FieldPlayers : public body_test::SceneLoop {
  protected:
    // gtest runs this once for each suite, and the derived fixtures are suites of their own, so
    // the registrations are repeated within one test program and have to tolerate that.
    static void SetUpTestSuite() {
        RegisterTextureGenerators();
        Sounds::RegisterSoundGenerators();
        RegisterBallTemplate();
    }

    void SetUp() override {
        loop->SetPhysics(&physics);
        Vector::Initialize();
        // The ball registry, the current HUD and the game mode are static and outlive a test. They
        // are set before Build, so the objects created there start from known values.
        Ball::ClearRegistry();
        MatchHud::current = &hud;
        Game::mode = GameMode::freeKick;
        Build([&](engine::Scene& s) {
            scene = &s;
            s.CreateObject("Terrain")->AddComponent<engine::PlaneCollider>()->material =
                BallPhysics().grass;
            game = s.CreateObject("game")->AddComponent<TestGame>();
            s.CreateObject("goal")->AddComponent<Goal>();
            ball = Ball::Create(s, 1, true);
        });
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the ball
        // without a check of their own.
        ASSERT_NE(ball, nullptr);
        ball->ResetState(kFreeKickSpot);
        game->shooter = Shooter::pc;
    }
    void TearDown() override {
        // The spy dies with the fixture, so the static pointer has to let go of it here.
        MatchHud::current = nullptr;
        Game::mode = GameMode::none;
    }

    // Creates the body, adds the controller, hands it a blank player record and then runs a frame.
    // That frame advances the whole scene, so the ball and earlier players move on by one step
    // with each call.
    PlayerController* AddPlayer(const std::string& name) {
        engine::Object* body = Players::CreateFootballer(*scene, name, Players::Role::Field);
        auto* player = body->AddComponent<PlayerController>();
        auto record = std::make_shared<Player>();
        record->data = std::make_shared<DataPlayer>();
        player->Setup(
            &team, record,
            engine::animations::LoadController(Players::ControllerPath(Players::Role::Field)));
        RunFrames(1);  // its first frame sets its directions and motor
        return player;
    }
    PlayerController* AddWallPlayer(glm::vec2 at) {
        PlayerController* player = AddPlayer("wall");
        // Set before ResetState, so the reset already sees him as a wall player.
        player->isWallPlayer = true;
        player->ResetState(at);
        return player;
    }

    // The ball put at a point with a velocity, as a shot in flight.
    void Fly(glm::vec3 from, glm::vec3 velocity) {
        ball->SetPosition(from);
        // Shot takes a direction and a speed, so the velocity is split in two. A zero velocity
        // comes through here as well, in the wall pose test, where a plain glm::normalize would
        // divide by zero.
        ball->Shot(Geom::Normalize(velocity), glm::length(velocity), false, false);
        game->state = ShotState::shooting;
    }
    // Frames until the ball has been deflected; false if it never was.
    bool RunUntilDeflected(int frames) {
        // The flag is tested before each frame, so a ball that is already deflected costs no
        // frames. The return value also covers a deflection in the very last one.
        for (int i = 0; i < frames && !ball->playerCollision; ++i) RunFrames(1);
        return ball->playerCollision;
    }

    engine::Physics physics;
    HudSpy hud;
    engine::Scene* scene = nullptr;
    Team team{BlueKit()};
    TestGame* game = nullptr;
    Ball* ball = nullptr;
};

// --- The shooter's run-up ---------------------------------------------------------------

enum class Stand { leftPoint, rightPoint, between };

// One run-up: where the shooter stands, how high the shot ends, and the state expected of him. The
// state's ending, _L or _R, also tells the test which foot has to meet the ball.
struct RunUpCase {
    const char* what;
    Stand stand;
    float targetHeight;
    const char* state;
};
// gtest finds this overload by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const RunUpCase& c, std::ostream* os) {
    *os << c.what;
}

class RunUp : public FieldPlayers, public ::testing::WithParamInterface<RunUpCase> {};

// Builds a path of five points from the ball at x = 30 through 36, 42 and 48 to the goal line at
// 55. The first four are the same for every case; the height given moves the last one alone, so a
// change of kick can come from nothing else.
ShootoutInfo ShotAt(float height) {
    ShootoutInfo info;
    info.speed = 25;
    const glm::vec3 ballAt = Geom::V3(kFreeKickSpot, Ball::radius);
    info.points = {ballAt, ballAt + glm::vec3(6, 1, 0.5f), ballAt + glm::vec3(12, 2, 1),
                   ballAt + glm::vec3(18, 2, 1.5f), glm::vec3(55, height, 2)};
    return info;
}

TEST_P(RunUp, StrikesTheBallWithTheFootOfItsState) {
    const RunUpCase& c = GetParam();
    PlayerController* shooter = AddPlayer("shooter");
    PlayerController::SetCurrent(shooter);
    // ResetState picks either run-up point with equal chance.
    const glm::vec2* wanted =
        c.stand == Stand::rightPoint ? &shooter->playerRPoint : &shooter->playerLPoint;
    // The wanted point comes up in half of the resets, so 64 tries all miss with a chance of 1 in
    // 2^64. The assertion after the loop stops the test if that happens, since the expected foot
    // would be wrong.
    for (int i = 0; i < 64; ++i) {
        shooter->ResetState(kFreeKickSpot);
        if (glm::distance(shooter->position2d(), *wanted) < 1e-4f) break;
    }
    ASSERT_LT(glm::distance(shooter->position2d(), *wanted), 1e-4f);
    EXPECT_NEAR(glm::distance(shooter->playerLPoint, kFreeKickSpot), 2, 1e-4f);
    EXPECT_NEAR(glm::distance(shooter->playerRPoint, kFreeKickSpot), 2, 1e-4f);
    EXPECT_GT(shooter->playerLPoint.y, 1) << "the left point is on the attack's left";
    EXPECT_LT(shooter->playerRPoint.y, -1);
    if (c.stand == Stand::between) {
        // The negative distance puts him behind the ball on the line from the goal, where neither
        // run-up point is nearer. He is turned to the ball again because the move came after
        // ResetState.
        shooter->SetPosition2d(Geom::MovePoint(kFreeKickSpot, {55, 0}, -2));
        shooter->LookAt(kFreeKickSpot);
    }

    shooter->Run(ShotAt(c.targetHeight));
    RunFrames(1);
    EXPECT_TRUE(shooter->IsCurrentAnim({c.state})) << c.what;
    // The tie between the two points is about the choice of state alone; the strike itself is
    // covered by the other cases.
    if (c.stand == Stand::between) return;

    // isReady turns false at the strike, so the loop ends on the frame of the kick, or after 120
    // frames if the foot does not get there. The foot has to be measured on that frame, before the
    // follow-through carries it away.
    for (int i = 0; i < 120 && shooter->isReady(); ++i) RunFrames(1);
    EXPECT_FALSE(shooter->isReady()) << c.what << ": the kicking foot never reached the ball";
    // Struck this frame; the ball leaves with the next physics step.
    engine::Transform* foot =
        std::string(c.state).ends_with("_L") ? shooter->lfoot : shooter->rfoot;
    EXPECT_LT(glm::distance(Geom::V2(foot->position()), kFreeKickSpot), 0.75f) << c.what;
    EXPECT_EQ(game->shootings, 1) << c.what;
    EXPECT_EQ(game->state, ShotState::shooting);
    EXPECT_GT(ball->speed(), 10) << c.what << ": the ball was struck";
    // Runs on through the follow-through, during which the foot must not strike a second time.
    RunFrames(30);
    EXPECT_EQ(game->shootings, 1) << c.what << ": one strike per run-up";
}

// The heights close in on the change from clip 1 to clip 2: 1.2 is still low for the right foot,
// and 1.25 is already high for the left.
INSTANTIATE_TEST_SUITE_P(
    PlayerController, RunUp,
    ::testing::Values(
        // From the right point the left foot strikes, from the left point the right one.
        RunUpCase{"right_point_low", Stand::rightPoint, 0.5f, "run_shot_1_L"},
        RunUpCase{"right_point_high", Stand::rightPoint, 1.25f, "run_shot_2_L"},
        RunUpCase{"left_point_low", Stand::leftPoint, 1.2f, "run_shot_1_R"},
        RunUpCase{"left_point_high", Stand::leftPoint, 2.2f, "run_shot_2_R"},
        RunUpCase{"equally_far_is_right_footed", Stand::between, 0.5f, "run_shot_1_R"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(FieldPlayers, SetCurrentParksTheShooterItReplaces) {
    PlayerController* first = AddPlayer("first");
    PlayerController* second = AddPlayer("second");
    PlayerController::SetCurrent(first);
    first->ResetState(kFreeKickSpot);
    // Sets him moving first, so that the checks for a stopped player at the origin show what
    // SetCurrent did rather than how he began.
    first->Go({20, 5}, 1, 0, 1, 1);
    PlayerController::SetCurrent(second);
    EXPECT_EQ(PlayerController::current, second);
    EXPECT_FALSE(first->isMoving());
    EXPECT_EQ(first->speed(), 0);
    EXPECT_FALSE(first->mAnimator->enabled);
    EXPECT_EQ(first->position(), glm::vec3(0));
    // Passing null clears the static pointer, which would otherwise outlive the player it points
    // to.
    PlayerController::SetCurrent(nullptr);
    EXPECT_EQ(PlayerController::current, nullptr);
}

TEST_F(FieldPlayers, MoodsAndWallMovesReachTheirStates) {
    PlayerController* player = AddWallPlayer(kWallSpot);
    struct Move {
        void (PlayerController::*call)();
        std::initializer_list<std::string_view> states;
    };
    for (const Move& move : {Move{&PlayerController::JumpAnim, {"jump_1", "jump_2"}},
                             Move{&PlayerController::EnjoyAnim, {"sevinme"}},
                             Move{&PlayerController::SadnessAnim, {"uzuntu_1", "uzuntu_2"}}}) {
        // Each mood starts from a fresh reset, so the state found later belongs to this call and
        // not to the one before.
        player->ResetState(kWallSpot);
        (player->*move.call)();
        RunFrames(25);
        EXPECT_TRUE(player->IsCurrentAnim(move.states)) << player->mAnimator->GetCurrentStateName();
        // A hold of one to four steps of 0.15 s.
        const float steps = player->animDuration() / 0.15f;
        EXPECT_NEAR(steps, std::round(steps), 1e-4f);
        EXPECT_TRUE(std::round(steps) >= 1 && std::round(steps) <= 4) << steps;
    }
}

// --- Wall and defender contact ----------------------------------------------------------

// A shot from in front of the wall, drifting to the side; the wall player stands on the spot.
constexpr glm::vec3 kShotFrom{35, 1.0f, -0.6f};
// The shot covers the 4 m to the wall in 0.2 s and drifts 3 * 0.2 = 0.6 m meanwhile, so it starts
// at z = -0.6 and arrives about level with the player's middle. The faster (40, 0, 6) has the same
// direction and hits the same place.
constexpr glm::vec3 kShotVelocity{20, 0, 3};

glm::vec2 Ground(glm::vec3 v) {
    return glm::normalize(Geom::V2(v));
}

TEST_F(FieldPlayers, AStillWallPlayerMirrorsTheBallAtThirtyDegrees) {
    PlayerController* wall = AddWallPlayer(kWallSpot);
    RunFrames(10);
    // A standing and a moving player deflect the ball by different rules, so the test first makes
    // sure he is at rest.
    ASSERT_EQ(wall->avatarSpeed(), 0);
    Fly(kShotFrom, kShotVelocity);
    ASSERT_TRUE(RunUntilDeflected(40));
    // The ball was drifting to +z: it leaves 30 degrees off the defence direction that way.
    const glm::vec2 expected = Geom::RotateDirection({-1, 0}, -30);
    EXPECT_GT(glm::dot(Ground(ball->velocity()), expected), std::cos(glm::radians(1.0f)));
    EXPECT_NEAR(glm::length(Geom::V2(ball->velocity())), 4, 0.1f)
        << "a 20 m/s shot leaves at the floor of 4 m/s";
}

TEST_F(FieldPlayers, AMovingWallPlayerPushesTheBallAlongHisMotion) {
    PlayerController* wall = AddWallPlayer(kWallSpot);
    // Sends him 3 m towards +z, so his motion has the direction (0, 0, 1) that the expected result
    // adds to the reversed shot.
    wall->Go(kWallSpot + glm::vec2(0, 3), 1, 0.5f, 1, 1);
    // The shot meets his hanging arm and his leg at once: the leg must block it.
    Fly(kShotFrom, glm::vec3(40, 0, 6));
    ASSERT_TRUE(RunUntilDeflected(40));
    const glm::vec3 reversed = -glm::normalize(glm::vec3(40, 0, 6));
    // The reversed shot is about (-0.99, 0, -0.15). Adding his direction gives (-0.99, 0, 0.85),
    // so the ball leaves some 41 degrees off -x, on the side he is moving to.
    const glm::vec2 expected = Ground(reversed + glm::vec3(0, 0, 1));
    EXPECT_GT(glm::dot(Ground(ball->velocity()), expected), std::cos(glm::radians(2.0f)));
    // The air has slowed the shot to about 37 m/s by then: a fifth of it.
    EXPECT_NEAR(glm::length(Geom::V2(ball->velocity())), 7.5f, 0.3f);
}

struct GateCase {
    const char* what;
    ShotState state;
    bool alreadyDeflected;
    bool deflects;
};
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.what;
}

class ContactGate : public FieldPlayers, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ContactGate, DeflectsOnlyAShotInFlightNotYetDeflected) {
    const GateCase& c = GetParam();
    PlayerController* wall = AddWallPlayer(kWallSpot);
    RunFrames(10);
    Fly(kShotFrom, kShotVelocity);
    // Comes after Fly, which sets the state to shooting and would overwrite the case's value.
    game->state = c.state;
    ball->playerCollision = c.alreadyDeflected;
    // A fixed number of frames, because RunUntilDeflected would return at once in the case that
    // starts with the flag already set.
    for (int i = 0; i < 40; ++i) RunFrames(1);
    // A ball beyond x = 40 has passed the player at 39; a deflected one was sent back and stays
    // short of it.
    const bool wentOn = ball->position().x > kWallSpot.x + 1;
    EXPECT_EQ(!wentOn, c.deflects) << c.what;
    // The credit for a block comes a second after the touch, so the count is read after enough
    // frames for it to arrive.
    RunFrames(60);
    EXPECT_EQ(wall->saved, c.deflects ? 1 : 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    PlayerController, ContactGate,
    ::testing::Values(GateCase{"in_flight", ShotState::shooting, false, true},
                      GateCase{"before_the_shot", ShotState::begin, false, false},
                      GateCase{"after_a_goal", ShotState::goal, false, false},
                      GateCase{"deflected_by_another", ShotState::shooting, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(FieldPlayers, ArmContactPassesThroughWithoutCredit) {
    PlayerController* wall = AddWallPlayer(kWallSpot);
    Fly(kShotFrom, kShotVelocity);
    game->state = ShotState::begin;  // only the touches below, none of the flight's own
    for (const char* bone : {"UpperArm.L", "Forearm.R", "Hand.L"}) {
        const glm::vec3 before = ball->velocity();
        // The touch is reported by hand, bone by bone. No frame runs between the two readings of
        // the velocity, so they can be compared exactly.
        wall->OnTouchBall(wall->mAnimator->GetBoneTransform(bone));
        EXPECT_EQ(ball->velocity(), before) << bone;
        EXPECT_FALSE(ball->playerCollision) << bone;
    }
    RunFrames(60);
    EXPECT_EQ(wall->saved, 0);
    EXPECT_EQ(hud.defensive, 0);
}

// The player's saved count and the HUD's defensive score are separate results: blocking the
// human's own shot raises the first but not the second, and a goal within the second cancels both.
struct CreditCase {
    const char* what;
    Shooter shooter;
    bool goalWithinASecond;
    int saved;
    int defensiveXp;
};
void PrintTo(const CreditCase& c, std::ostream* os) {
    *os << c.what;
}

class BlockCredit : public FieldPlayers, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(BlockCredit, ComesASecondAfterTheFirstTouchUnlessTheShotWentIn) {
    const CreditCase& c = GetParam();
    game->shooter = c.shooter;
    PlayerController* wall = AddWallPlayer(kWallSpot);
    Fly(kShotFrom, kShotVelocity);
    wall->OnTouchBall(wall->mAnimator->GetBoneTransform("spine"));
    ASSERT_TRUE(ball->playerCollision);
    // The second ends between the two readings, after 45 frames and after 55, so a credit that
    // comes early or late fails the test.
    RunFrames(45);
    EXPECT_EQ(wall->saved, 0) << c.what << ": not before the second is up";
    // The goal arrives after the touch but before the credit is due. The expected 0 therefore
    // needs the state to be looked at when the second ends, not when the ball is touched.
    if (c.goalWithinASecond) game->state = ShotState::goal;
    wall->OnTouchBall(wall->mAnimator->GetBoneTransform("spine"));  // a second touch adds none
    RunFrames(10);
    EXPECT_EQ(wall->saved, c.saved) << c.what;
    EXPECT_EQ(hud.defensive, c.defensiveXp) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    PlayerController, BlockCredit,
    ::testing::Values(CreditCase{"computer_shot_blocked", Shooter::pc, false, 1, 1},
                      CreditCase{"own_shot_blocked", Shooter::human, false, 1, 0},
                      CreditCase{"goal_within_the_second", Shooter::pc, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(FieldPlayers, WallPlayersLeaveTheWallPoseAfterTheKick) {
    PlayerController* wall = AddWallPlayer(kWallSpot);
    wall->WallAnim();
    RunFrames(75);
    ASSERT_TRUE(wall->IsCurrentAnim({"wall_1", "wall_2"}));
    // With no velocity the ball does not reach the wall, so the change of pose comes from the time
    // since the shot and not from a contact.
    Fly(kShotFrom, glm::vec3(0));
    ball->shotStartTime = engine::Time::time();
    // Stops shortly before the wall breaks up, which happens about a second plus the player's own
    // hold after the shot. With a hold of 0.3 s and a step of 0.02 s this is about 60 frames; the
    // next 40 carry him past the change.
    RunFrames(static_cast<int>((wall->animDuration() + 0.9f) / engine::Time::fixedDeltaTime()));
    EXPECT_TRUE(wall->IsCurrentAnim({"wall_1", "wall_2"})) << "still holding the wall";
    RunFrames(40);
    EXPECT_TRUE(wall->IsCurrentAnim({"idle_1"}));
}

// --- The dribbling-mode defender --------------------------------------------------------

constexpr glm::vec2 kDefenderLine{50, 0};

class Defender : public FieldPlayers {
  protected:
    PlayerController* AddDefender(glm::vec2 ballAt) {
        // The ball is placed first and the role flag set before the reset, because ResetState
        // works out his place on the line from both.
        ball->ResetState(ballAt);
        PlayerController* defender = AddPlayer("defender");
        defender->isDefencePlayer = true;
        defender->ResetState(kDefenderLine);
        return defender;
    }
    // The ball dribbled to a point, at rest there.
    void DribbleTo(glm::vec2 at) { ball->ResetState(at); }
};

struct GuardCase {
    const char* what;
    glm::vec2 ballAt;
    glm::vec2 expected;  // on the line x = 50, towards the guard point nearest the ball
};
void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << c.what;
}

class DefenderStart : public Defender, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(DefenderStart, StandsOnHisLineBetweenTheBallAndTheNearestGuardPoint) {
    PlayerController* defender = AddDefender(GetParam().ballAt);
    // Fatal, because the lines below index the three points.
    ASSERT_EQ(defender->guardPoints().size(), 3u);
    EXPECT_EQ(defender->guardPoints()[0], glm::vec2(55, 2));
    EXPECT_EQ(defender->guardPoints()[1], glm::vec2(55, 0));
    EXPECT_EQ(defender->guardPoints()[2], glm::vec2(55, -2));
    EXPECT_NEAR(defender->position2d().x, GetParam().expected.x, 1e-3f) << GetParam().what;
    EXPECT_NEAR(defender->position2d().y, GetParam().expected.y, 1e-3f) << GetParam().what;
    EXPECT_GT(glm::dot(defender->lookDirection2d(),
                       glm::normalize(GetParam().ballAt - defender->position2d())),
              0.999f)
        << "faces the ball";
}

// From a ball at x = 40 to a guard point at x = 55, the line at 50 lies 10/15 of the way. The left
// ball at y = 6 aims at the guard point at 2 and gives 6 - 4 * 2/3 = 3.33; the right one at -9
// aims at -2 and gives -4.33.
INSTANTIATE_TEST_SUITE_P(
    PlayerController, DefenderStart,
    ::testing::Values(GuardCase{"ball_left", {40, 6}, {50, 6 - 4 * 10.0f / 15}},
                      GuardCase{"ball_centre", {40, 0.5f}, {50, 0.5f - 0.5f * 10.0f / 15}},
                      GuardCase{"ball_right", {40, -9}, {50, -9 + 7 * 10.0f / 15}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Defender, ShadowsTheBallSidewaysAndStopsWhereHeShould) {
    PlayerController* defender = AddDefender({40, 0});
    RunFrames(50);
    EXPECT_NEAR(defender->position2d().y, 0, 0.25f);
    EXPECT_TRUE(defender->IsCurrentAnim({"dur"}));

    // He faces -x, so +z is his right.
    DribbleTo({40, 4.5f});
    RunFrames(2);
    EXPECT_TRUE(defender->isMoving());
    EXPECT_TRUE(defender->IsCurrentAnim({"walk_R"}));
    const glm::vec2 target = defender->goPoint();
    EXPECT_NEAR(target.x, 50, 1e-3f);
    // The nearest guard point is at y = 2, so the crossing is 4.5 - 2.5 * 2/3 = 2.83.
    EXPECT_NEAR(target.y, 4.5f - 2.5f * 10.0f / 15, 1e-3f);
    RunFrames(100);
    EXPECT_FALSE(defender->isMoving());
    EXPECT_LT(glm::distance(defender->position2d(), target), 0.25f);
    EXPECT_TRUE(defender->IsCurrentAnim({"dur"}));
}

TEST_F(Defender, NeverRetargetsForLessThanHalfAMetre) {
    PlayerController* defender = AddDefender({40, 3});
    RunFrames(80);
    const glm::vec2 settled = defender->position2d();
    const glm::vec2 target = defender->goPoint();
    // His line lies two thirds of the way to the guard point, so a sideways step of the ball
    // moves the crossing by a third of it: 1.2 m of the ball is 0.4 m on his line.
    DribbleTo({40, 4.2f});
    RunFrames(40);
    EXPECT_EQ(defender->goPoint(), target);
    EXPECT_LT(glm::distance(defender->position2d(), settled), 1e-4f);
    DribbleTo({40, 4.8f});
    RunFrames(2);
    EXPECT_NE(defender->goPoint(), target) << "0.6 m on his line is worth a step";
}

TEST_F(Defender, TurningBackSlowsDownFirst) {
    PlayerController* defender = AddDefender({40, 0});
    RunFrames(50);
    // Moves the crossing to 8 - 6 * 2/3 = 4, far enough that he is still walking after ten frames
    // when the ball changes sides.
    DribbleTo({40, 8});
    RunFrames(10);
    ASSERT_TRUE(defender->IsCurrentAnim({"walk_R"}));
    DribbleTo({40, -8});
    RunFrames(2);
    EXPECT_FALSE(defender->isMoving());
    EXPECT_TRUE(defender->IsCurrentAnim({"walk_R_slow"}));
    RunFrames(60);
    // Sixty frames may find him still on the way or already standing, so both are accepted. The
    // target's sign then proves the turn.
    EXPECT_TRUE(defender->isMoving() || defender->IsCurrentAnim({"dur"}));
    EXPECT_LT(defender->goPoint().y, 0) << "then he walks the other way";
}

TEST_F(Defender, DoesNotWalkAfterTheKick) {
    PlayerController* defender = AddDefender({40, 0});
    RunFrames(50);
    const glm::vec2 settled = defender->position2d();
    game->state = ShotState::shooting;
    // Before the kick this ball would draw him 4 m along his line, so standing still here is due
    // to the shot state.
    DribbleTo({40, 8});
    RunFrames(60);
    EXPECT_LT(glm::distance(defender->position2d(), settled), 1e-4f);
    EXPECT_FALSE(defender->attackOk()) << "a ball at rest is no shot to lunge at";
}

TEST_F(Defender, LungesOnceAtAShotPassingWithinReach) {
    PlayerController* defender = AddDefender({38, -1});
    RunFrames(50);
    // His place is read rather than assumed, since a ball at y = -1 is equally near the guard
    // points at 0 and -2. The shot is then aimed relative to where he really stands.
    const glm::vec2 stood = defender->position2d();
    // Low, 1 m to his left (he faces -x, so -z is his left): the far lunge to that side.
    Fly(glm::vec3(38, 0.5f, stood.y - 1), glm::vec3(15, 3.5f, 0));
    RunFrames(10);
    EXPECT_FALSE(defender->attackOk()) << "not while the ball is farther than 7 m";
    RunFrames(30);
    EXPECT_TRUE(defender->attackOk());
    EXPECT_TRUE(defender->IsCurrentAnim({"top_hamle_sol_3"}));
    EXPECT_FALSE(defender->isMoving());
    RunFrames(40);
    // He is not walking, so the change of position comes from the lunge.
    EXPECT_LT(defender->position2d().y, stood.y - 0.5f) << "the lunge carries him that way";
}

struct LungeCase {
    int side;
    float reach;
    float height;
    const char* state;
};
void PrintTo(const LungeCase& c, std::ostream* os) {
    *os << c.state;
}

// LungeState is static and needs no player, so these cases run without the scene fixture.
class Lunge : public ::testing::TestWithParam<LungeCase> {};

TEST_P(Lunge, IsChosenByReachAndHeight) {
    const LungeCase& c = GetParam();
    EXPECT_EQ(PlayerController::LungeState(c.side, c.reach, c.height), c.state)
        << c.reach << " m, " << c.height << " m high";
}

// The values sit at the edges of the ranges. Below 0.4 m the height decides: 1.0 gives the clip of
// that side, 1.2 the one shared by both sides. From 0.4 m the second clip is taken and from 0.8 m
// the third, and at 0.79 m even a ball 2.5 m high keeps the second.
INSTANTIATE_TEST_SUITE_P(PlayerController, Lunge,
                         ::testing::Values(LungeCase{Geom::left, 0.3f, 1.0f, "top_hamle_sol_1"},
                                           LungeCase{Geom::right, 0.3f, 1.0f, "top_hamle_sag_1"},
                                           LungeCase{Geom::left, 0.3f, 1.2f, "top_hamle_hav"},
                                           LungeCase{Geom::right, 0.39f, 2.5f, "top_hamle_hav"},
                                           LungeCase{Geom::right, 0.4f, 0.5f, "top_hamle_sag_2"},
                                           LungeCase{Geom::left, 0.79f, 2.5f, "top_hamle_sol_2"},
                                           LungeCase{Geom::left, 0.8f, 0.5f, "top_hamle_sol_3"},
                                           LungeCase{Geom::right, 3.9f, 0.5f, "top_hamle_sag_3"}));

}  // namespace
