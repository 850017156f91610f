/*
 * Runs the outfield bodies around one shot. ResetState places a body for its role and clears the
 * once-per-shot flags, then LateUpdate steps the strike, motion and animation, plus tracing and
 * lunging for a defender. The shooter goes from Run, which picks a run-up state, to ShotLoop,
 * which strikes when the foot arrives and notifies the game. The lunge and contact loops act only
 * while the match state is shooting. A block deflects the ball at once, but its credit follows
 * through a delayed call.
 */
#include "match/player_controller.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/physics/sphere_collider.h"
#include "engine/time.h"
#include "match/ball.h"
#include "match/ball_deflection.h"
#include "match/game.h"
#include "match/geom.h"
#include "match/goal.h"
#include "match/match_hud.h"

PlayerController* PlayerController::current = nullptr;

namespace {

constexpr float kFullSpeed = 3;
constexpr float kAcceleration = 10;
constexpr float kDeceleration = 10;

constexpr float kRunUpDistance = 2;
constexpr float kRunUpAngle = 45;
constexpr float kHighShot = 1.25f;
constexpr float kHighShotLookShift = 0.6f;
constexpr float kStrikeReach = 0.75f;

constexpr float kAnimDurationStep = 0.15f;
constexpr float kWallReleaseDelay = 1;

constexpr float kGuardPointSpacing = 2;
constexpr float kBallLookAhead = 0.5f;
constexpr float kRetargetDistance = 0.5f;
constexpr float kWalkSlowDistance = 1;
constexpr float kWalkMinVelRatio = 0.5f;

constexpr float kLungeMaxHeight = 3;
constexpr float kLungeReach = 4;
constexpr float kLungeBallDistance = 7;
constexpr float kFeetReach = 0.4f;
constexpr float kFeetHeight = 1.2f;
constexpr float kNearReach = 0.8f;

constexpr float kContactPause = 0.3f;
constexpr float kSaveCreditDelay = 1;
constexpr float kKickSoundSpeed = 10;
constexpr const char* kSaveCreditCall = "SaveCredit";

const char* const kParameters[] = {"dur",      "yavasla", "sevinme", "uzuntu 1",
                                   "uzuntu 2", "baraj 1", "baraj 2"};

// The scene's goal, or its fixed landmark when the scene has none.
glm::vec2 GoalCenter() {
    // Constructing a Goal does not run its Awake, so this local one never replaces Goal::current.
    const Goal fallback;
    return Goal::current ? Goal::current->center : fallback.center;
}

ShotState MatchState() {
    return Game::current ? Game::current->state : ShotState::none;
}

bool IsArmBone(const std::string& name) {
    for (const char* part : {"UpperArm", "Forearm", "Hand"}) {
        if (name.find(part) != std::string::npos) return true;
    }
    return false;
}

// "1" or "2" with equal chance, appended to a name. Poses draw from the logic stream: the
// bones carry the colliders the ball meets.
std::string OneOfTwo(const std::string& name) {
    return name + std::to_string(Geom::Randomize(1, 3));
}

// The "@" of a state template completed with the side.
std::string Sided(std::string name, int side) {
    // Only the first "@" is replaced, and the name must contain one: otherwise find returns npos
    // and replace throws.
    return name.replace(name.find('@'), 1, side == Geom::left ? "sol" : "sag");
}

// Where the line through a and b crosses the line through p along direction; p when parallel.
glm::vec2 CrossingOnLine(glm::vec2 a, glm::vec2 b, glm::vec2 p, glm::vec2 direction) {
    glm::vec2 crossing(0);
    return Geom::SegmentSegmentClosest(a, b, p, p + direction, true, crossing) ? crossing : p;
}

}  // namespace

// The outgoing shooter is stopped, its animator switched off and its body parked at the origin,
// even when the same controller is set again. ResetState switches the animator back on.
void PlayerController::SetCurrent(PlayerController* controller) {
    if (current) {
        current->Stop();
        if (current->mAnimator) current->mAnimator->enabled = false;
        current->SetPosition(glm::vec3(0));
    }
    current = controller;
}

void PlayerController::Awake() {
    Initialize();
    // The run-up and the lunges carry the body by their root motion.
    if (mAnimator) mAnimator->applyRootMotion = true;
    // Registered by name so that OnTouchBall can schedule it with Invoke.
    RegisterCall(kSaveCreditCall, [this] { CreditSave(); });
}

void PlayerController::Start() {
    vector = Vector::attack;
    SetupMotor(kFullSpeed, kAcceleration, kDeceleration);
}

void PlayerController::FixedUpdate() {
    if (isWallPlayer || isDefencePlayer) CollisionLoop();
}

void PlayerController::LateUpdate() {
    // A body that is neither wall player, defender nor the current shooter stays idle.
    if (!isWallPlayer && !isDefencePlayer && current != this) return;
    if (_isReady) ShotLoop();
    MotionLoop();
    AnimLoop();
    HeadLookLoop();
    if (isDefencePlayer) {
        BallTraceLoop();
        // Tried every frame until one lunge starts; _attackOk then blocks more until ResetState.
        if (!_attackOk) BallAttackLoop();
    }
}

void PlayerController::OnDestroy() {
    if (current == this) current = nullptr;
}

void PlayerController::ResetState(const glm::vec2& startPosition) {
    _attackOk = false;
    _isReady = false;
    _savedTriggerOk = false;
    _lastTarget = glm::vec2(0);
    Stop();
    if (mAnimator) mAnimator->enabled = true;
    for (const char* parameter : kParameters) AnimSetBool(parameter, false);
    // The upper bound is excluded, so a penalty draws from idle_1 to idle_4 and other modes from
    // idle_1 and idle_2.
    const int idles = Game::mode == GameMode::penalty ? 5 : 3;
    PlayAnim("idle_" + std::to_string(Geom::Randomize(1, idles)));

    const Ball* ball = Ball::current;
    const glm::vec2 ballPoint = ball ? ball->position2d() : startPosition;
    if (isWallPlayer) {
        SetPosition2d(startPosition);
    } else if (isDefencePlayer) {
        const glm::vec2 center = GoalCenter();
        // Three points on the goal line, at the centre and 2 to either side; BallTraceLoop reuses
        // them to decide which part of the goal to cover.
        _points = {center + vector.left * kGuardPointSpacing, center,
                   center + vector.right * kGuardPointSpacing};
        const glm::vec2 guard = Geom::GetNearPoint(ballPoint, _points);
        // The defender starts where the line from the ball to its nearest guard point crosses the
        // sideways line through startPosition, so it already stands in the ball's way.
        SetPosition2d(CrossingOnLine(ballPoint, guard, startPosition, vector.left));
    } else if (current == this) {
        // The negative distance moves away from the goal. With the goal at x = 55 and a start at
        // (44, 0), behind is (42, 0), and turning it 45 degrees either way gives run-up points
        // near (42.6, 1.4) and (42.6, -1.4).
        const glm::vec2 behind = Geom::MovePoint(startPosition, GoalCenter(), -kRunUpDistance);
        playerLPoint = Geom::RotatePoint(behind, startPosition, -kRunUpAngle);
        playerRPoint = Geom::RotatePoint(behind, startPosition, kRunUpAngle);
        SetPosition2d(Geom::Randomize(0, 2) == 0 ? playerLPoint : playerRPoint);
    }
    if (ball) LookAt(ballPoint);
}

void PlayerController::Run(const ShootoutInfo& info) {
    _isReady = true;
    _info = info;
    _shotTarget = info.endPoint();
    glm::vec2 lookPoint = Ball::current ? Ball::current->position2d() : position2d();
    const bool high = _shotTarget.y >= kHighShot;
    std::string state;
    // The farther point tells which side the shooter stands on: at playerRPoint it is farther from
    // playerLPoint and gets an "_L" state, which ShotLoop pairs with lfoot. ResetState must have
    // placed it first.
    if (Distance(playerLPoint) > Distance(playerRPoint)) {
        state = high ? "run_shot_2_L" : "run_shot_1_L";
        if (high) lookPoint += vector.right * kHighShotLookShift;
    } else {
        state = high ? "run_shot_2_R" : "run_shot_1_R";
        if (high) lookPoint += vector.left * kHighShotLookShift;
    }
    PlayAnim(state);
    LookAt(lookPoint);
}

void PlayerController::SadnessAnim() {
    UpdateAnimDuration();
    AnimSetBool(OneOfTwo("uzuntu "), true);
}

void PlayerController::EnjoyAnim() {
    UpdateAnimDuration();
    AnimSetBool("sevinme", true);
}

void PlayerController::WallAnim() {
    UpdateAnimDuration();
    AnimSetBool(OneOfTwo("baraj "), true);
    PlayAnim("wall_start");
}

void PlayerController::JumpAnim() {
    UpdateAnimDuration();
    PlayAnim(OneOfTwo("jump_"));
}

void PlayerController::UpdateAnimDuration() {
    // Draws 1 to 4 steps, so 0.15 to 0.6 seconds.
    _animDuration = float(Geom::Randomize(1, 5)) * kAnimDurationStep;
}

// Waits for the run-up state to bring the kicking foot within 0.75 of the ball, measured on the
// ground without height. Outside those four states no foot is chosen, so nothing is struck while
// another animation plays.
void PlayerController::ShotLoop() {
    Ball* ball = Ball::current;
    if (!ball) return;
    engine::Transform* foot = nullptr;
    if (IsCurrentAnim({"run_shot_1_L", "run_shot_2_L"})) foot = lfoot;
    if (IsCurrentAnim({"run_shot_1_R", "run_shot_2_R"})) foot = rfoot;
    if (!foot || glm::distance(Geom::V2(foot->position()), ball->position2d()) >= kStrikeReach)
        return;
    // Cleared so that LateUpdate stops calling this and the ball is struck once per Run.
    _isReady = false;
    LookAt(Geom::V2(_shotTarget));
    ball->Shot(_info);
    if (Game::current) Game::current->StartShooting();
}

void PlayerController::AnimLoop() {
    const Ball* ball = Ball::current;
    const glm::vec3 ballPoint = ball ? ball->position() : glm::vec3(0);
    if (isWallPlayer) {
        if (IsCurrentAnim({"idle_1", "wall_start", "wall_2", "jump_1", "jump_2"})) {
            SetLookTarget(ballPoint);
        } else if (IsCurrentAnim({"uzuntu_1", "uzuntu_2"}) || !current) {
            SetLookTarget(glm::vec3(0));
        } else {
            SetLookTarget(current->position());
        }
        // Relies on the order of ShotState, so the states after shooting count too. The wall is
        // held for the drawn delay plus one second: with a shot at 10 s and a delay of 0.3, the
        // flags drop after 11.3 s.
        const bool kicked =
            MatchState() >= ShotState::shooting && ball &&
            engine::Time::time() > ball->shotStartTime + _animDuration + kWallReleaseDelay;
        if (kicked && IsCurrentAnim({"wall_1", "wall_2", "jump_1", "jump_2"})) {
            AnimSetBool("baraj 1", false);
            AnimSetBool("baraj 2", false);
        }
    } else if (isDefencePlayer) {
        SetLookTarget(IsCurrentAnim({"uzuntu_1", "uzuntu_2"}) ? glm::vec3(0) : ballPoint);
    } else if (current == this) {
        if (IsCurrentAnim({"run_shot_1_L", "run_shot_2_L", "run_shot_1_R", "run_shot_2_R",
                           "uzuntu_1", "uzuntu_2", "sevinme"})) {
            SetLookTarget(glm::vec3(0));
        } else if (IsCurrentAnim({"idle_1", "idle_2", "idle_3", "idle_4"})) {
            SetLookTarget(Geom::V3(GoalCenter(), 0));
        } else {
            SetLookTarget(ballPoint);
        }
    }
}

void PlayerController::BallTraceLoop() {
    const Ball* ball = Ball::current;
    if (!ball || _points.empty()) return;
    const glm::vec2 ballPoint = ball->position2d();
    // Half a second of travel ahead: a ball moving along the ground at 4 is taken 2 further on,
    // which makes up for the defender's walking time.
    const glm::vec2 predicted = ballPoint + ball->direction2d() * ball->speed() * kBallLookAhead;
    const glm::vec2 guard = Geom::GetNearPoint(ballPoint, _points);
    const glm::vec2 own = position2d();
    const glm::vec2 target = CrossingOnLine(predicted, guard, own, vector.left);

    const ShotState state = MatchState();
    const bool beforeShot = state == ShotState::none || state == ShotState::begin;
    // Targets within 0.5 of the last accepted one are ignored, so small ball movements don't
    // restart the walk every frame. Once the shot is under way no new walk starts.
    if (beforeShot && glm::distance(target, _lastTarget) > kRetargetDistance) {
        const int side = Geom::GetTurnDirection(lookDirection2d(), Geom::Normalize(target - own));
        const bool reverses = (side == Geom::left && IsCurrentAnim({"walk_R"})) ||
                              (side == Geom::right && IsCurrentAnim({"walk_L"}));
        // Turning back mid-walk takes two stages: the motor stops and "yavasla" is raised, which
        // bars a new walk until the slowing animation ends. _lastTarget stays unchanged, so the
        // target is tried again afterwards.
        if (isMoving() && !AnimGetBool("yavasla") && reverses) {
            Stop();
            AnimSetBool("yavasla", true);
        } else if (!AnimGetBool("yavasla")) {
            _lastTarget = target;
            LookAt(ballPoint);
            // Starts at full speed and slows over the last 1 to no less than half of it.
            Go(target, kWalkSlowDistance, kWalkMinVelRatio, 1, 1);
            AnimSetBool("dur", false);
            AnimSetBool("yavasla", false);
            PlayAnim(side == Geom::left ? "walk_L" : "walk_R");
        }
    }

    // The motor has arrived but the walk state is still playing, so "dur" is raised to end it.
    if (!isMoving() && !AnimGetBool("dur") && !AnimGetBool("yavasla") &&
        IsCurrentAnim({"walk_L", "walk_R"}))
        AnimSetBool("dur", true);
    // Both tests are needed: the slow state must have been entered and its clip finished. Clearing
    // the flag earlier would let the opposite walk cut in.
    if (AnimGetBool("yavasla") && IsCurrentAnim({"walk_L_slow", "walk_R_slow"}) &&
        !AnimIsPlaying("walk_L_slow") && !AnimIsPlaying("walk_R_slow"))
        AnimSetBool("yavasla", false);
}

void PlayerController::BallAttackLoop() {
    const Ball* ball = Ball::current;
    if (!ball || MatchState() != ShotState::shooting) return;
    // Game::current can't be null here, because MatchState returns none without a game and the
    // check above has then already returned.
    const glm::vec3 meet = GetPlanePoint(ball->position(), ball->direction(),
                                         Geom::V3(Game::current->defenceDirection, 0));
    // A zero point is taken as no meeting point.
    if (meet == glm::vec3(0)) return;
    const glm::vec2 meet2d = Geom::V2(meet);
    // The mean of the height at the meeting point and the ball's own: 0.4 there and 1.0 now give
    // 0.7.
    const float h = (meet.y + ball->height()) / 2;
    const float reach = Distance(meet2d);
    const float ballDistance = glm::distance(ball->position2d(), meet2d);
    if (h >= kLungeMaxHeight || reach >= kLungeReach || ballDistance >= kLungeBallDistance) return;
    _attackOk = true;
    const int side =
        Geom::GetTurnDirection(lookDirection2d(), Geom::Normalize(meet2d - position2d()));
    const std::string state = LungeState(side, reach, h);
    // The motor has to let go first, since the lunge carries the body by root motion and both
    // would move it.
    Stop();
    LookAt(ball->position2d());
    PlayAnim(state);
}

// Reach is tested first and height matters only below 0.4. A reach of 0.3 at height 1.5 gives
// "top_hamle_hav", which has no side; a reach of 0.6 on the left gives "top_hamle_sol_2" at any
// height.
std::string PlayerController::LungeState(int side, float reach, float height) {
    if (reach < kFeetReach)
        return height < kFeetHeight ? Sided("top_hamle_@_1", side) : "top_hamle_hav";
    return Sided(reach < kNearReach ? "top_hamle_@_2" : "top_hamle_@_3", side);
}

void PlayerController::CollisionLoop() {
    const Ball* ball = Ball::current;
    if (!ball || MatchState() != ShotState::shooting || ball->playerCollision) return;
    // _collisionTime starts at -1000, so the first contact isn't held back by the pause.
    if (engine::Time::time() - _collisionTime <= kContactPause) return;
    const engine::Collider* collider =
        ball->bodyCollider ? static_cast<const engine::Collider*>(ball->bodyCollider)
                           : ball->mCollider;
    // A ball at the hand and the body at once is the body's; the arms alone let it through
    // without pausing the contact test, so the body behind them still blocks it.
    const std::vector<engine::Transform*> touched = GetTouchedBones(collider);
    if (touched.empty()) return;
    const auto body = std::find_if(touched.begin(), touched.end(), [](engine::Transform* bone) {
        return !IsArmBone(bone->owner().name());
    });
    // With only arm bones touched, the first one is named in the log and nothing else happens.
    engine::Transform* bone = body != touched.end() ? *body : touched.front();
    engine::log::Info("Ball touch > " + bone->owner().name());
    if (body == touched.end()) return;
    _collisionTime = engine::Time::time();
    OnTouchBall(bone);
}

// Tests for arm bones again because it is public and can be called without CollisionLoop. The
// credit is scheduled once per reset, however many touches follow.
void PlayerController::OnTouchBall(engine::Transform* bone) {
    Ball* ball = Ball::current;
    if (!ball || !Game::current || !bone || IsArmBone(bone->owner().name())) return;
    if (!_savedTriggerOk) {
        _savedTriggerOk = true;
        Invoke(kSaveCreditCall, kSaveCreditDelay);
    }
    // Read before SetVelocity below, so the sound and the deflection both use the incoming speed.
    const float ballSpeed = ball->speed();
    if (ballSpeed > kKickSoundSpeed) ball->PlayKickSound();
    DeflectionInput in;
    in.defenceDirection = Game::current->defenceDirection;
    in.ballDirection = ball->direction();
    in.ballSpeed = ballSpeed;
    // Both sources of movement must be at rest: the motor and the animation's root motion. In a
    // lunge the motor is stopped, so the direction comes from the avatar.
    in.standsStill = speed() == 0 && avatarSpeed() == 0;
    in.moveDirection = speed() > 0 ? goDirection() : avatarMoveDirection();
    in.lookDirection = lookDirection();
    ball->SetVelocity(DeflectedBallVelocity(in));
    // While this is set, CollisionLoop returns early for every wall player and defender, so one
    // body's block isn't deflected again by the next.
    ball->playerCollision = true;
    ball->UpdateSkinDirection();
}

void PlayerController::CreditSave() {
    // The state is read when the delayed call runs, so a deflected ball that still went in earns
    // nothing. Otherwise saved always rises, but XP needs a HUD and a shot taken by the computer.
    if (MatchState() == ShotState::goal) return;
    saved += 1;
    if (Game::current && Game::current->shooter == Shooter::pc && MatchHud::current)
        MatchHud::current->AddScore(ScoreType::defensive);
}
