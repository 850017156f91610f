/*
 * Stages the balls of a challenge level: the roll-in, the camera's moves and the keeper's answer.
 * OnStart places camera and keeper; then, for a new ball, ResetStates runs OnReset, OnResetBall
 * and OnResetCamera in that order, as the later hooks need the ball the first one made. OnShootout
 * keeps the shot's data, which OnUpdate hands to the keeper.
 */
#include "modes/challenge/level1.h"

#include "engine/component.h"
#include "engine/scene.h"
#include "match/ball.h"
#include "match/camera_controller.h"
#include "match/game.h"
#include "match/geom.h"
#include "match/gk_controller.h"
#include "match/goal.h"
#include "math/cosmetic_random.h"
#include "ui/framework/jq.h"

namespace {

constexpr float kFov = 55;
constexpr float kCameraHeight = 2;
// The new ball starts this far in front of the camera and rolls towards it.
constexpr float kRollStart = 7;
constexpr float kRollSpeed = 5;
constexpr float kCameraStep = 0.5f;
constexpr float kSpotGlideDelay = 0.25f;
constexpr float kSpotGlideSpeed = 3;
constexpr float kKeeperHomeTolerance = 0.25f;
constexpr float kKeeperWalkRatio = 0.7f;

}  // namespace

void Level1::OnStart() {
    CameraController* cam = Game::cam();
    const Goal* goal = Game::goal();
    if (!cam || !goal) return;
    cam->Stop();
    cam->SetFOV(kFov);
    cam->SetPosition(Geom::V3(goal->center + goal->direction * distance, kCameraHeight));
    cam->SetLookTarget(goal->center);
    if (useGk && Game::goalkeeper()) Game::goalkeeper()->ResetState(goal->gkPoint);
}

void Level1::OnReset() {
    if (Game* game = Game::current) {
        Ball::Create(game->engine::Component::scene(), Cosmetic::Randomize(1, 6), true);
    }
    // The goal's collision mode stays off while the ball rolls in; OnShootout turns it on for the
    // shot.
    if (Goal* goal = Game::goal()) goal->SetCollisionMode(false);
}

void Level1::OnResetBall() {
    Ball* ball = Game::ball();
    const CameraController* cam = Game::cam();
    const Goal* goal = Game::goal();
    if (!ball || !cam || !goal) return;
    // Reads the camera's place before OnResetCamera moves it. The ball is put on the line from
    // camera to goal, and its roll direction is that line reversed.
    const glm::vec2 from = Geom::MovePoint(cam->position2d(), goal->center, kRollStart);
    ball->SetPosition(Geom::V3(from, Ball::radius));
    const glm::vec2 towards = Geom::Normalize(cam->position2d() - goal->center);
    ball->Shot(Geom::V3(towards, 0), kRollSpeed, true, false);
}

void Level1::OnResetCamera() {
    CameraController* cam = Game::cam();
    const Ball* ball = Game::ball();
    if (!cam || !ball) return;
    cam->StartMoving(Geom::MovePoint(cam->position2d(), ball->position2d(), kCameraStep), 1);
}

void Level1::OnShootout(const ShootoutInfo& info) {
    // Kept in the level because the keeper is started later, from OnUpdate.
    _info = info;
    if (CameraController* cam = Game::cam()) cam->Stop();
    if (Ball* ball = Game::ball()) ball->shotAfterDestroy = true;
    if (Goal* goal = Game::goal()) goal->SetCollisionMode(true);
    JQ::Trigger(kSpotGlideDelay, [this](engine::gui::Control*) {
        // The level may have changed, or the scene gone, in the meantime.
        Game* game = Game::current;
        CameraController* cam = Game::cam();
        // The level test compares pointers without touching the level, so it stands before the use
        // of _lastShotPoint.
        if (Level::current != this || !game || !cam) return;
        cam->StartMoving(game->GetRandomShotPoint(_lastShotPoint, _lastShotPoint), kSpotGlideSpeed);
    });
}

void Level1::OnUpdate() {
    GkController* gk = Game::goalkeeper();
    const Ball* ball = Game::ball();
    const Game* game = Game::current;
    const Goal* goal = Game::goal();
    if (!useGk || !gk || !ball || !game || !goal) return;
    // Hands the shot to a keeper who is not ready or still plays "start", and returns so that the
    // walk home below cannot begin in the same update.
    if (ball->isActive && game->state == ShotState::shooting &&
        (!gk->isReady() || gk->AnimIsPlaying("start"))) {
        gk->Run(_info);
        return;
    }
    if (!gk->isReady() || !gk->AnimIsPlaying("idle")) return;
    // Resets him where he stands rather than at the goal point, so that he walks back instead of
    // jumping there.
    gk->ResetState(gk->position2d());
    // Close enough counts as home: 0.2 away he stays, 0.3 away he walks.
    if (gk->Distance(goal->gkPoint) <= kKeeperHomeTolerance) return;
    gk->SetLookDirection2d(goal->direction);
    const glm::vec2 walk = goal->gkPoint - gk->position2d();
    gk->Go(goal->gkPoint, 0, kKeeperWalkRatio, kKeeperWalkRatio, 0);
    // He faces along the goal's direction while walking, so the side on which the walk lies picks
    // the animation.
    const bool left = Geom::GetTurnDirection(gk->lookDirection2d(), walk) == Geom::left;
    gk->PlayAnim(left ? "yurume_sol_yan_eyik" : "yurume_sag_yan_eyik");
}
