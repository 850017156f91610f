/*
 * Sets up one turn of a penalty, free kick or dribbling duel: it places ball, shooter, keeper and
 * defenders, aims the camera and shows the pointers. The methods pick a case by mode, and
 * SetPieceLayout works out the less simple spots. PrepareShotPosition has to run first, because
 * the free-kick keeper, the wall, the camera and the dribbling hint all read the ball's position.
 * PrepareDefencePosition fills defencePlayers, which ShowPointers and JumpWallPlayers read later.
 */
#include <string>

#include "context/team.h"
#include "core/settings.h"
#include "engine/log.h"
#include "engine/render/line_renderer.h"
#include "match/ball.h"
#include "match/camera_controller.h"
#include "match/geom.h"
#include "match/gk_controller.h"
#include "match/goal.h"
#include "match/player_controller.h"
#include "modes/freekick/game1.h"
#include "modes/freekick/set_piece_layout.h"
#include "ui/framework/jq.h"

namespace {

constexpr glm::vec4 kAreaYellow{1, 1, 0, 1};

}  // namespace

// Nothing moves unless ball, shooter and goal all exist. Penalty and free kick share the two
// resets at the end; dribbling returns early because ball and shooter go to different places.
void Game1::PrepareShotPosition() {
    Ball* b = ball();
    PlayerController* p = PlayerController::current;
    if (!b || !p || !goal()) return;
    glm::vec2 spot(0);
    switch (mode) {
        case GameMode::penalty:
            spot = goal()->penaltyPoint;
            break;
        case GameMode::freeKick:
            spot = GetRandomShotPoint(_lastShotPoint, _lastShotPoint);
            break;
        case GameMode::dribbling: {
            const glm::vec2 area = dribblingArea ? Geom::V2(dribblingArea->position()) : spot;
            const auto starts = SetPieceLayout::DribblingStarts(area, goal()->direction, p->vector);
            b->ResetState(Geom::Randomize(1, 3) == 1 ? starts[0] : starts[1]);
            // The ball is dribbled without a body: the shooter waits out of play.
            p->ResetState(glm::vec2(0));
            return;
        }
        default:
            return;
    }
    b->ResetState(spot);
    p->ResetState(spot);
}

void Game1::PrepareGkPosition() {
    GkController* gk = GkController::current;
    if (!gk) return;
    const SetPieceLayout::GoalPosts posts = goalPosts();
    // Without a goal, (-1, 0) stands in for its direction. With the dribbling offset of 0.6 along
    // it, a goal centre of (50, 0) puts the keeper at (49.4, 0).
    const glm::vec2 out = goal() ? goal()->direction : glm::vec2(-1, 0);
    glm::vec2 spot(0);
    if (mode == GameMode::penalty)
        spot = SetPieceLayout::KeeperPenaltySpot(posts, out);
    else if (mode == GameMode::dribbling)
        spot = posts.center + out * 0.6f;
    else if (mode == GameMode::freeKick && ball())
        spot = SetPieceLayout::KeeperFreeKickSpot(ball()->position2d(), posts, gk->vector);
    gk->ResetState(spot);
}

// A penalty matches neither branch, so it leaves defencePlayers as it was.
void Game1::PrepareDefencePosition() {
    GkController* gk = GkController::current;
    PlayerController* shooterBody = PlayerController::current;
    Ball* b = ball();
    if (!gk || !gk->team || !b) return;
    if (mode == GameMode::dribbling) {
        if (goal()) defenceDirection = goal()->direction;
        defencePlayers = gk->team->SelectRandomPlayers(1, nullptr);
        const glm::vec2 start = defensiveArea ? Geom::V2(defensiveArea->position()) : glm::vec2(0);
        for (PlayerController* defender : defencePlayers) {
            defender->isDefencePlayer = true;
            defender->ResetState(start);
        }
    } else if (mode == GameMode::freeKick && shooterBody) {
        const SetPieceLayout::Wall wall =
            SetPieceLayout::BuildWall(b->position2d(), goalPosts(), shooterBody->vector);
        defenceDirection = wall.direction;
        // As many players are asked for as the wall has slots. The loop runs over the players
        // returned, so a short team leaves the last slots empty.
        defencePlayers = gk->team->SelectRandomPlayers(int(wall.slots.size()), nullptr);
        for (size_t i = 0; i < defencePlayers.size(); ++i) {
            PlayerController* p = defencePlayers[i];
            p->isWallPlayer = true;
            p->ResetState(wall.slots[i]);
            // Each wall player starts his animation after his own random delay, such as 3 * 0.25 =
            // 0.75, so the wall doesn't move in step. The game may have been replaced by then,
            // hence the test against current.
            JQ::Trigger(Geom::Randomize(1, 6) * 0.25f, [this, p](engine::gui::Control*) {
                if (current == this) p->WallAnim();
            });
        }
    }
}

void Game1::PrepareCameraPosition() {
    CameraController* c = cam();
    Ball* b = ball();
    if (!c || !b || !goal()) return;
    const glm::vec2 center = goal()->center;
    const glm::vec2 ballSpot = b->position2d();
    switch (mode) {
        case GameMode::penalty:
            if (shooter == Shooter::human) {
                c->SetFOV(20);
                c->StartMoving(1, 2, 4);
                c->SetLookTarget(center);
            } else {
                c->SetFOV(26);
                c->StartMoving(4, 5, 4);
                c->SetLookTarget((center + goal()->penaltyPoint) * 0.5f);
            }
            break;
        case GameMode::freeKick:
            c->SetFOV(25);
            c->StartMoving(Geom::V3(SetPieceLayout::BehindBall(ballSpot, center, 10), 2),
                           Geom::V3(SetPieceLayout::BehindBall(ballSpot, center, 7), 2), 6);
            c->SetLookTarget(Geom::V3((ballSpot + center) * 0.5f, 0.25f));
            break;
        case GameMode::dribbling:
            c->SetFOV(25);
            // Starts 8 from the ball along the goal's direction: with a direction of (-1, 0), a
            // ball at x 30 puts the camera at x 22.
            c->SetPosition(Geom::V3(ballSpot + goal()->direction * 8.0f, 1.75f));
            c->transform().SetEulerAngles({10, 90, 0});
            c->SetLookTarget(glm::vec3(0));
            c->StartTraceMoving(&b->transform(), 6, goal()->direction, 7.5f);
            break;
        default:
            break;
    }
}

void Game1::ShowPointers() {
    GkController* gk = GkController::current;
    PlayerController* p = PlayerController::current;
    if (!gk || !p) return;
    if (gk->team == myTeam.get()) {
        if (mode == GameMode::penalty)
            ShowPointer(Pointer::action, gk->position());
        else if (!defencePlayers.empty())
            ShowPointer(Pointer::action, defencePlayers.front()->position());
    } else if (p->team == myTeam.get()) {
        ShowPointer(Pointer::ball);
    }
    if (mode != GameMode::dribbling) return;

    Settings* settings = Settings::current.get();
    const int shots = p->team ? p->team->shotCount : 0;
    // With a shotCount of 0 the hint shows and stays enabled; with 1 it shows once more and the
    // setting is switched off; from 2 on this test fails. A missing team counts as 0.
    if (settings && settings->show_dribblingTutorial && shooter == Shooter::human && shots <= 1) {
        if (dribblingTutorial && ball())
            _dribblingTutorial = LoadTutorial(
                *dribblingTutorial, SetPieceLayout::DribblingHintSpot(ball()->position()));
        // Shown on the first two turns of the first dribbling match only.
        if (shots == 1) {
            settings->show_dribblingTutorial = false;
            if (Status saved = Settings::Save(); !saved.ok())
                engine::log::Warning("settings could not be saved: " + saved.message());
        }
    }
    SetDribblingAreaColor(kAreaYellow);
}

void Game1::JumpWallPlayers() {
    for (PlayerController* p : defencePlayers) {
        // A player already in either jump gets no new trigger. In dribbling mode defencePlayers
        // holds the lone defender, so he jumps through here too.
        if (p->IsCurrentAnim({"jump_1", "jump_2"})) continue;
        JQ::Trigger(Geom::Randomize(1, 4) * 0.1f, [this, p](engine::gui::Control*) {
            // A second press before the first jump began must not start it over.
            if (current == this && !p->IsCurrentAnim({"jump_1", "jump_2"})) p->JumpAnim();
        });
    }
}
