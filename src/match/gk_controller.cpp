/*
 * Drives the keeper through one shot. ResetState clears the previous attempt, and Run then fixes
 * the predicted crossing point and rolls the keeper's form. From there LateUpdate decides each
 * frame between waiting, a side-step and a dive, while FixedUpdate looks for the ball touching a
 * bone and turns a touch into a catch or a parry. The two paths meet in _action, which stops
 * further decisions once a dive has begun, and in _ballControlOk, which ends touch checks and ties
 * the ball to a hand. Only the keeper held in current does any of this.
 */
#include "match/gk_controller.h"

#include <algorithm>
#include <string>

#include "core/settings.h"
#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/time.h"
#include "match/area.h"
#include "match/ball.h"
#include "match/camera_controller.h"
#include "match/game.h"
#include "match/geom.h"
#include "match/gk_jump_choice.h"
#include "match/goal.h"
#include "match/match_hud.h"

GkController* GkController::current = nullptr;

namespace {

constexpr const char* kReadyCall = "ReadyAnim";
constexpr const char* kSaveCreditCall = "CreditSave";
constexpr float kReadyDelay = 0.8f;
constexpr float kSaveCreditDelay = 1;
constexpr float kContactInterval = 0.3f;
constexpr float kChallengeStepRadius = 4;
constexpr float kStepSpeedRatio = 0.8f;
constexpr float kReverseJumpOffset = 0.5f;
constexpr float kFeetOffGround = 0.25f;
constexpr float kParrySoundSpeed = 10;
constexpr float kParryShare = 0.2f;
constexpr float kParryMinSpeed = 4;
constexpr float kParryMaxSpeed = 8;
// Where a ray that misses the keeper's plane is taken to cross it.
constexpr glm::vec3 kNoCrossing{0, -Ball::radius, 0};

// Without a Game the state is none, so Loop1, Loop2 and CollisionLoop, which all wait for
// shooting, do nothing.
ShotState State() {
    return Game::current ? Game::current->state : ShotState::none;
}

Shooter CurrentShooter() {
    return Game::current ? Game::current->shooter : Shooter::none;
}

GameLevel Difficulty() {
    return Settings::current ? Settings::current->gameLevel : GameLevel::hard;
}

bool IsChallenge() {
    return Game::mode == GameMode::shootout;
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

void HideDefenceControls() {
    if (Game::mode == GameMode::penalty && MatchHud::current)
        MatchHud::current->ShowControls(false);
}

}  // namespace

// The outgoing keeper is halted, loses its animator and is parked at the origin. Its animator
// comes back only through ResetState, so call that on a keeper before using it, even when the same
// one is set again. Null leaves no keeper in charge.
void GkController::SetCurrent(GkController* controller) {
    if (current) {
        current->Stop();
        if (current->mAnimator) current->mAnimator->enabled = false;
        current->SetPosition(glm::vec3(0));
    }
    current = controller;
}

void GkController::Awake() {
    Initialize();
    // These names must be the ones Run and OnTouchBall hand to Invoke.
    RegisterCall(kReadyCall, [this] { ReadyAnim(); });
    RegisterCall(kSaveCreditCall, [this] { CreditSave(); });
}

void GkController::Start() {
    vector = Vector::defence;
}

void GkController::FixedUpdate() {
    if (current == this && Ball::current) CollisionLoop();
}

void GkController::LateUpdate() {
    if (current == this && Ball::current) FrameStep();
}

void GkController::OnDestroy() {
    if (current == this) current = nullptr;
}

// _selArea is cleared here, so the user's side has to be selected after the reset. The dive
// counters and saved are left alone because they run on across shots.
void GkController::ResetState(const glm::vec2& startPosition) {
    _turn = false;
    _isReady = false;
    _ballControlOk = false;
    _savedTriggerOk = false;
    _reverseJump = false;
    _lowPerformance = false;
    _shotCrosses = false;
    _action = GkAction::none;
    _selArea = nullptr;
    // A ready stance still due from the last shot would come in the middle of this one.
    CancelInvoke(kReadyCall);
    Stop();
    // SetCurrent may have switched the animator off.
    if (mAnimator) mAnimator->enabled = true;
    for (const char* param : {"hazir", "uzuntu 1", "uzuntu 2", "sevinme"})
        AnimSetBool(param, false);
    PlayAnim("start", 0);
    SetPosition(Geom::V3(startPosition, 0));
    if (Game::mode == GameMode::freeKick && Ball::current) {
        LookAt(Ball::current->position2d());
    } else {
        SetLookDirection(Geom::V3(vector.forward, 0));
    }
}

// The logic stream even here: the keeper's bones carry colliders, and the ball may still be
// moving.
void GkController::SadnessAnim() {
    AnimSetBool(Geom::Randomize(1, 3) == 1 ? "uzuntu 1" : "uzuntu 2", true);
}

void GkController::EnjoyAnim() {
    if (!_ballControlOk) AnimSetBool("sevinme", true);
}

void GkController::ReadyAnim() {
    AnimSetBool("hazir", true);
}

// Called once per shot, after ResetState: _action is not cleared here, and a keeper still marked
// as attacking would ignore the new shot.
void GkController::Run(const ShootoutInfo& info) {
    _isReady = true;
    _reverseJump = false;
    if (info.points.size() < 2) {
        engine::log::Warning("GkController: a shot without a path; the keeper stays put");
        _shotTarget = kNoCrossing;
    } else {
        // The last two path points give the direction of the final stretch, which is then extended
        // to the keeper's own plane.
        const glm::vec3 p = info.points[info.points.size() - 2];
        const glm::vec3 d = Geom::Normalize(info.points.back() - p);
        _shotTarget = GetClosestPointOnGoal(p, d);
    }
    _shotTarget2d = Geom::V2(_shotTarget);
    // An exact comparison is enough: a miss reported as the zero point has only the ball radius
    // taken off its height, which is how kNoCrossing is built.
    _shotCrosses = _shotTarget != kNoCrossing;
    // The wrong-way roll must come before BuildPerformance, which skips its own roll when
    // _reverseJump is set.
    if (Game::mode == GameMode::penalty && CurrentShooter() == Shooter::human) BuildReverseJump();
    BuildPerformance();
    if (Game::mode == GameMode::penalty) Invoke(kReadyCall, kReadyDelay);
}

glm::vec3 GkController::GetClosestPointOnGoal(const glm::vec3& shotPoint,
                                              const glm::vec3& shotDirection) const {
    glm::vec3 point = GetPlanePoint(shotPoint, shotDirection, Geom::V3(vector.forward, 0));
    // Lowers the point from the ball's centre to its underside, so a ball rolling on the ground
    // crosses at height 0. The height limits in GkChoice are compared with this value.
    point.y -= Ball::radius;
    return point;
}

void GkController::BuildReverseJump() {
    // The roll runs from 0 to 99, so a chance of 40 is met by 0 to 39.
    _reverseJump = Geom::Randomize(0, 100) < GkChoice::ReverseJumpChance(Difficulty());
    engine::log::Info(std::string("GK Reverse Jump : ") + Flag(_reverseJump));
}

void GkController::BuildPerformance() {
    _lowPerformance = false;
    // Missing player data counts as a real goalkeeper. An outfield player in goal gets the low
    // profile without a roll, except in a shootout or on a wrong-way dive.
    const bool keeperInGoal = !data || !data->data || data->data->mevki == MainPos::G;
    if (!_reverseJump && !IsChallenge()) {
        if (!keeperInGoal) {
            _lowPerformance = true;
        } else {
            const int chance =
                GkChoice::LowPerformanceChance(CurrentShooter(), Difficulty(), Game::mode);
            _lowPerformance = Geom::Randomize(0, 100) < chance;
        }
    }
    const GkChoice::Profile& profile =
        _lowPerformance ? GkChoice::kLowPerformance : GkChoice::kNormal;
    _maxJumpDistance = profile.maxJumpDistance;
    _reflexDuration = profile.reflexDuration;
    SetupMotor(profile.fullVel, profile.acceleration, profile.deceleration);
    engine::log::Info(std::string("GK Low Performance : ") + Flag(_lowPerformance));
}

void GkController::FrameStep() {
    // A dive is final: once _action is attack, neither loop runs again, and the stop on Out or
    // goal below cannot cut it short.
    if (_isReady && _action != GkAction::attack) {
        if (Game::mode == GameMode::penalty && CurrentShooter() == Shooter::pc) {
            UserPenaltyLoop();
        } else if (_shotCrosses) {
            // A shot that never reaches the keeper's line is no reason to leave it.
            _reverseJump ? Loop2() : Loop1();
        }
        const ShotState state = State();
        // Only a side-step is broken off when the shot is over.
        if (_action == GkAction::stepping && isMoving() &&
            (state == ShotState::Out || state == ShotState::goal))
            Stop();
    }
    MotionLoop();
    AnimLoop();
    // Waits until the dive's own movement has ended, and _turn lets the extra metre happen once
    // per shot. goDirection() is still that of the dive at this point.
    if (!_turn && !isMoving() &&
        IsCurrentAnim({"k_sol_yuvarlanma", "k_sag_yuvarlanma", "k_plonjon_sol", "k_plonjon_sag"})) {
        // The roll carries the body one metre on in the dive's direction.
        _turn = true;
        Go(position2d() + goDirection(), 0, 1, 1, -1);
    }
    HoldBall();
    HeadLookLoop();
}

// A right guess plays the normal save and a wrong one dives the wrong way. With no side chosen the
// keeper reacts only to a shot through the middle and otherwise stays where it is.
void GkController::UserPenaltyLoop() {
    if (_selArea) {
        if (_selArea->In(_shotTarget)) {
            Loop1();
        } else {
            Loop2();
        }
    } else if (Area::goalMiddle.In(_shotTarget)) {
        Loop1();
    }
}

void GkController::HoldBall() {
    Ball* ball = Ball::current;
    if (!_ballControlOk || !_controlObj || !ball) return;
    glm::vec3 p = _controlObj->TransformPoint(_handHoldPoint);
    // A hand close to the ground would otherwise pull the ball's centre below its radius, sinking
    // it into the pitch.
    p.y = std::max(p.y, Ball::radius);
    ball->SetPosition(p);
    if (ball->skin) ball->skin->SetPosition(p);
}

// Runs every frame until it starts a dive. The dive test comes before the step test, so a keeper
// already side-stepping can still jump when the ball gets close.
void GkController::Loop1() {
    Ball* ball = Ball::current;
    if (!ball || !Goal::current || State() != ShotState::shooting || !ball->isActive) return;
    // A low performer does nothing until _reflexDuration has passed since the kick.
    if (_lowPerformance && engine::Time::time() <= ball->shotStartTime + _reflexDuration) return;

    const glm::vec2 center = Goal::current->center;
    const float d1 = Distance(_shotTarget2d);
    if (GkChoice::InJumpRange(_shotTarget.y, center, _shotTarget2d)) {
        const float d2 = glm::distance(ball->position2d(), _shotTarget2d);
        if (GkChoice::MustJump(d1, d2, ball->speed(), maxSpeed())) {
            _action = GkAction::attack;
            StartJumpAction(_shotTarget);
            HideDefenceControls();
            return;
        }
    }

    // A step is chosen at most once per shot; later frames only test for the dive.
    if (_action != GkAction::none) return;
    // _action stays none here, so the shootout keeper holds its place but is still tested for a
    // dive next frame.
    if (IsChallenge() && d1 > kChallengeStepRadius) return;
    // Set before asking for the step, so a keeper already close enough does not ask again each
    // frame.
    _action = GkAction::stepping;
    const std::optional<glm::vec2> step = GkChoice::StepTarget(position2d(), center, _shotTarget2d);
    if (!step) return;
    if (IsChallenge()) {
        SetLookDirection(Geom::V3(vector.forward, 0));
    } else {
        LookAt(ball->position2d());
    }
    Go(*step, 0, kStepSpeedRatio, kStepSpeedRatio, 0);
    // The walk is picked by the side of travel relative to the gaze, so the look direction and Go
    // must both be set first.
    PlayAnim(Geom::GetTurnDirection(lookDirection2d(), goDirection()) == Geom::left
                 ? "yurume_sol_yan_eyik"
                 : "yurume_sag_yan_eyik");
}

// Unlike Loop1 there is no reflex delay or range test: the wrong-way dive starts on the first
// frame of shooting.
void GkController::Loop2() {
    if (State() != ShotState::shooting) return;
    _action = GkAction::attack;
    StartReverseJumpAction(_shotTarget);
    HideDefenceControls();
}

void GkController::StartJumpAction(const glm::vec3& target) {
    const glm::vec2 t2 = Geom::V2(target);
    const glm::vec2 keeper = position2d();
    const float d = glm::distance(keeper, t2);
    const float h = target.y;
    // The side is judged from the current look direction, so this has to precede SetLookDirection
    // below.
    const bool left =
        Geom::GetTurnDirection(lookDirection2d(), Geom::Normalize(t2 - keeper)) == Geom::left;
    glm::vec2 facing = vector.forward;
    // For a shot almost straight at the keeper it turns to the ball; for wider ones it faces along
    // vector.forward.
    if (d < GkChoice::kStraightDistance && Ball::current) {
        const glm::vec2 toBall = Geom::Normalize(Ball::current->position2d() - keeper);
        if (toBall != glm::vec2(0)) facing = toBall;
    }
    const GkChoice::Jump jump = GkChoice::ChooseJump(h, d);
    // The save's own cap and the keeper's form both limit the dive. With a cap of 2.5, a
    // _maxJumpDistance of 2 and a target 3 away, the keeper lands 2 along the line, short of the
    // ball.
    const float reach = std::min(jump.reachCap, _maxJumpDistance);
    glm::vec2 goal = d > reach ? Geom::MovePoint(keeper, t2, reach) : t2;
    if (!IsChallenge()) goal += vector.forward * jump.forwardOffset;

    _lastJumpState = GkChoice::WithSide(jump.state, left);
    ++dives;
    PlayAnim(_lastJumpState, 0);
    SetLookDirection(Geom::V3(facing, 0));
    Go(goal, 0, 1, 1, -1);
    engine::log::Info("kaleci hedef H : " + std::to_string(h));
}

void GkController::StartReverseJumpAction(const glm::vec3& target) {
    if (!Goal::current) return;
    // The same draw picks both length and animation, so a short dive gets the short save: 0 to 3
    // goes 1 unit, 4 to 9 goes 2.
    const int r = Geom::Randomize(0, 10);
    const float length = GkChoice::ReverseJumpLength(r);
    const glm::vec2 keeper = position2d();
    glm::vec2 goal;
    if (CurrentShooter() == Shooter::pc) {
        // The user chose the wrong side: dive toward that post all the same.
        const glm::vec2 post =
            _selArea == &Area::goalLeft ? Goal::current->left : Goal::current->right;
        goal = Geom::MovePoint(keeper, post, length);
    } else {
        // The negative length moves away from the target: keeper at (0, 0), target (0, 1) and
        // length 2 give (0, -2).
        goal = Geom::MovePoint(keeper, Geom::V2(target), -length);
    }
    const bool left =
        Geom::GetTurnDirection(vector.forward, Geom::Normalize(goal - keeper)) == Geom::left;
    _lastJumpState = GkChoice::WithSide(GkChoice::ReverseJumpState(target.y, r), left);
    ++wrongWayDives;
    PlayAnim(_lastJumpState, 0);
    goal += vector.forward * kReverseJumpOffset;
    Go(goal, 0, 1, 1, -1);
}

void GkController::CollisionLoop() {
    Ball* ball = Ball::current;
    if (!ball || _ballControlOk || State() != ShotState::shooting) return;
    const float now = engine::Time::time();
    // One contact lasts several physics steps; without this pause the same touch would parry the
    // ball again and again.
    if (now - _collisionTime < kContactInterval) return;
    const engine::Collider* collider = ball->bodyCollider;
    if (!collider) collider = ball->mCollider;
    engine::Transform* bone = GetTouchedBone(collider);
    if (!bone) return;
    _collisionTime = now;
    OnTouchBall(bone);
    engine::log::Info("Ball touch > " + BoneName(bone));
}

// Outside a shootout the animation now playing decides between catch and parry. In a shootout the
// ball is only ever parried, and no save is credited from here.
void GkController::OnTouchBall(engine::Transform* /*bone*/) {
    Ball* ball = Ball::current;
    if (!ball) return;
    if (!IsChallenge()) {
        // Several touches of one shot still schedule a single credit.
        if (!_savedTriggerOk) {
            _savedTriggerOk = true;
            Invoke(kSaveCreditCall, kSaveCreditDelay);
        }
        const GkChoice::CatchHand hand = GkChoice::CatchHandFor(CurrentAnim());
        if (hand != GkChoice::CatchHand::none) {
            _ballControlOk = true;
            if (hand == GkChoice::CatchHand::nearer) {
                const glm::vec3 at = ball->position();
                // If either hand bone is missing, this falls to the right hand; HoldBall does
                // nothing should that be null.
                const bool leftNearer =
                    lhand && rhand &&
                    glm::distance(lhand->position(), at) < glm::distance(rhand->position(), at);
                _controlObj = leftNearer ? lhand : rhand;
            } else {
                _controlObj = hand == GkChoice::CatchHand::left ? lhand : rhand;
            }
            // Physics must let go of the ball, since HoldBall places it at the hand from now on.
            ball->SetKinematic(true);
            return;
        }
    }
    const float speed = ball->speed();
    if (speed > kParrySoundSpeed) ball->PlayKickSound();
    // A keeper standing still has no movement direction, so the parry takes its look direction
    // instead.
    glm::vec3 m = Geom::V3(goDirection(), 0);
    if (m == glm::vec3(0)) m = lookDirection();
    // The ball goes back the way it came, bent toward m, at a fifth of its speed held within 4 to
    // 8: 30 gives 6, 10 gives 4, 50 gives 8.
    ball->SetVelocity(Geom::Normalize(-ball->direction() + m) *
                      std::clamp(speed * kParryShare, kParryMinSpeed, kParryMaxSpeed));
    ball->playerCollision = true;
    ball->UpdateSkinDirection();
    if (!IsChallenge()) EnjoyAnim();
}

void GkController::CreditSave() {
    // The credit comes a second after the touch, so a ball that was touched but still went in does
    // not count.
    if (!Game::current || Game::current->state == ShotState::goal) return;
    ++saved;
    if (Game::current->shooter == Shooter::pc && MatchHud::current)
        MatchHud::current->AddScore(ScoreType::defensive);
}

void GkController::AnimLoop() {
    const ShotState state = State();
    if ((state == ShotState::Out || state == ShotState::goal) &&
        IsCurrentAnim({"start", "ready"})) {
        PlayAnim("idle", 0);
    } else if (_action != GkAction::attack && !isMoving() &&
               IsCurrentAnim({"yurume_sol_yan_eyik", "yurume_sag_yan_eyik"})) {
        PlayAnim("idle", 0);
    }

    // The order of these cases matters: a dive or both feet in the air overrides following the
    // ball. The grief states are spelled with underscores, while the animator parameters that
    // trigger them use a space.
    const bool feetUp = lfoot && rfoot && lfoot->position().y > kFeetOffGround &&
                        rfoot->position().y > kFeetOffGround;
    if (_action == GkAction::attack && !IsCurrentAnim({"start", "ready", "idle"})) {
        _lookTarget = glm::vec3(0);
    } else if (feetUp || IsCurrentAnim({"sevinme", "uzuntu_1", "uzuntu_2", "k_sol_yuvarlanma",
                                        "k_sag_yuvarlanma"})) {
        _lookTarget = glm::vec3(0);
    } else if (_ballControlOk) {
        _lookTarget = IsCurrentAnim({"idle"}) && cam() ? cam()->position() : glm::vec3(0);
    } else {
        _lookTarget = Ball::current ? Ball::current->position() : glm::vec3(0);
    }
}

const std::string& GkController::CurrentAnim() const {
    // A static empty string lets the method return a reference even without an animator.
    static const std::string none;
    return mAnimator ? mAnimator->GetCurrentStateName(0) : none;
}

std::string GkController::BoneName(const engine::Transform* bone) const {
    for (const engine::BoxCollider* collider : _colliders) {
        if (&collider->transform() == bone) return collider->name();
    }
    return "?";
}
