/*
 * Runs a set-piece match as a loop of turns. ResetStates opens a turn: it clears the last one,
 * asks MatchRules whether to go on, picks the shooter, lays out the pitch and, for the computer,
 * schedules its play. A kick passes through DoShooting and StartShooting, which counts it and
 * queues the follow-up calls, while Update watches the ball through AreaLoop. DoResetStates then
 * leads back to ResetStates, as CancelShooting does for a turn that ran out. The state field gates
 * the steps: none waits for input, begin covers a dribble or a kick being started, shooting lets a
 * goal or an out be judged.
 */
#include "modes/freekick/game1.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "competition/league.h"
#include "context/team.h"
#include "core/app.h"
#include "engine/animation/animator.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderable.h"
#include "engine/scene.h"
#include "match/area.h"
#include "match/ball.h"
#include "match/camera_controller.h"
#include "match/geom.h"
#include "match/gk_controller.h"
#include "match/goal.h"
#include "match/player_controller.h"
#include "match/robot_cam.h"
#include "math/cosmetic_random.h"
#include "modes/freekick/match_rules.h"
#include "modes/freekick/menu_mac_sonu.h"
#include "modes/freekick/menu_oyun.h"
#include "stadium/stadium_controller.h"
#include "ui/framework/jq.h"
#include "ui/framework/scene_pass.h"

namespace {

constexpr float kGoalHeight = 2.4f;
constexpr float kTurnTime = 8;
constexpr float kDribblingTurnTime = 10;
constexpr float kPointerSpin = 200;

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char above 127 can become.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Switches only the drawing. The objects stay in the scene, so StartGame can still find the corner
// points under a hidden area.
void ShowRenderers(engine::Transform* root, bool show) {
    if (!root) return;
    for (engine::Renderable* r : root->owner().GetComponentsInChildren<engine::Renderable>())
        r->enabled = show;
}

}  // namespace

Menu_Oyun* Game1::menu() {
    return Menu_Oyun::current;
}

void Game1::Awake() {
    Game::Awake();
    // Invoke finds its target by name, so every name this class passes to Invoke must be
    // registered here with the same spelling.
    RegisterCall("StartRivalShot", [this] { StartRivalShot(); });
    RegisterCall("DoShowControls", [this] { DoShowControls(); });
    RegisterCall("DoUpdateActions", [this] { DoUpdateActions(); });
    RegisterCall("DoUpdateScoreBoard", [this] { DoUpdateScoreBoard(); });
    RegisterCall("DoResetStates", [this] { DoResetStates(); });
}

void Game1::Start() {
    Initialize();
}

void Game1::Initialize() {
    Game::Initialize();
    if (CameraController* c = cam()) c->Initialize();
    Ball::Create(engine::Component::scene(), Cosmetic::Randomize(1, 6), true);
    if (Goal* g = goal()) g->SetTexture(Cosmetic::Randomize(1, 4));
    if (StadiumController* stadium = StadiumController::current) {
        stadium->PlayBGSound();
        stadium->SetGrassTexture(Cosmetic::Randomize(1, 4), Cosmetic::Randomize(1, 4));
        // The texture name uses the lower-case competition code: a kod of "CL" gives "adv_cl".
        if (matchMode == MatchMode::tournament && League::org)
            stadium->SetAdvPanelTexture(4, "adv_" + Lower(League::org->kod));
    }
    // Both areas stay hidden until StartGame, which shows them for dribbling and destroys them for
    // the other modes.
    ShowRenderers(dribblingArea, false);
    ShowRenderers(defensiveArea, false);
}

void Game1::Update() {
    if (isGameEnd) return;
    if (PointerIsShowing(Pointer::action)) RotatePointer(Pointer::action, kPointerSpin);
    if (PointerIsShowing(Pointer::ball)) UpdateBallPointer();
    Ball* b = ball();
    // Judging the shot comes before the pause check, so a ball already struck is still followed
    // while isPause holds; only input and dribbling stop.
    if (state == ShotState::shooting && b && !b->isKinematic()) AreaLoop();
    if (isPause()) return;

    if (mode != GameMode::dribbling) {
        // DoShooting moves the state on from none, which closes input here and keeps a turn to one
        // kick.
        if (state == ShotState::none && shooter == Shooter::human) InputLoop();
    } else if (state == ShotState::begin && b) {
        // ResetStates clears _areaCheck and the first touch sets it, so a ball that has not been
        // touched yet cannot lose the turn by lying outside the area.
        if (!_areaCheck || _dribblingArea.In(b->position())) {
            if (shooter == Shooter::pc)
                RivalDribblingLoop();
            else
                InputLoop();
        } else {
            CancelShooting();
            SetDribblingAreaColor({1, 0, 0, 1});
        }
        // The camera looks halfway between ball and goal: with the ball at (0, 0) and the goal
        // centre at (0, 20) it aims at (0, 10).
        if (CameraController* c = cam(); c && goal())
            c->SetLookTarget((b->position2d() + goal()->center) * 0.5f);
    }

    // Developer shortcuts, only in a run started with --dev.
    if (!App::developerKeys()) return;
    if (engine::Input::GetKeyDown(engine::Key::R)) ResetStates();
    if (engine::Input::GetKeyDown(engine::Key::S)) StartRivalShot();
    if (engine::Input::GetKeyDown(engine::Key::X)) DoGameEnd();
}

void Game1::StartGame() {
    _extraTime = false;
    ballHitRadius = 0.3f;
    maxShotSpeed = mode == GameMode::penalty ? 25 : 30;
    if (mode == GameMode::dribbling) {
        ShowRenderers(dribblingArea, true);
        ShowRenderers(defensiveArea, true);
        _dribblingArea = Area2D{};
        _dribblingArea.name = "dribbling area";
        // The corners are added in the order point0 to point3, which is the order of the polygon's
        // outline. A missing one is logged and left out, so the polygon then has fewer points.
        for (int i = 0; i < 4 && dribblingArea; ++i) {
            const std::string corner = "point" + std::to_string(i);
            if (engine::Object* point = dribblingArea->owner().FindChild(corner))
                _dribblingArea.points.push_back(Geom::V2(point->transform().position()));
            else
                engine::log::Warning("Game1: the dribbling area has no " + corner);
        }
    } else {
        // The loop goes over the addresses of the two members so that it can null them after the
        // destroy; the later checks for a null area depend on that.
        for (engine::Transform** area : {&dribblingArea, &defensiveArea}) {
            if (*area) engine::Destroy(&(*area)->owner());
            *area = nullptr;
        }
    }
    ResetStates();
}

void Game1::ResetStates() {
    // Calls left from the last turn (a developer reset) must not reach the next one.
    CancelInvoke();
    // Defenders lose their roles, their animation and their place before the list is emptied,
    // since the list is how this method reaches them.
    for (PlayerController* p : defencePlayers) {
        p->Stop();
        p->isWallPlayer = false;
        p->isDefencePlayer = false;
        if (p->mAnimator) p->mAnimator->enabled = false;
        p->SetPosition(glm::vec3(0));
    }
    defencePlayers.clear();

    if (!homeTeam || !awayTeam) {
        engine::log::Warning("Game1: the sides are not built; no turn to set up");
        return;
    }
    // The tallies already include the turn just finished. suddenDeath can come back only while
    // _extraTime is false, so setting the flag below makes the banner appear once a match.
    const MatchRules::EndCheck end = MatchRules::CheckMatchEnd(
        _extraTime, {homeTeam->shotCount, homeTeam->score}, {awayTeam->shotCount, awayTeam->score},
        matchMode, match ? match->phase : Phase::none);
    if (end == MatchRules::EndCheck::end) {
        DoGameEnd();
        return;
    }
    if (end == MatchRules::EndCheck::suddenDeath) {
        _extraTime = true;
        if (menu()) menu()->ShowExtraTime();
    }

    float turnTime = kTurnTime;
    if (mode == GameMode::dribbling) {
        _areaCheck = false;
        state = ShotState::begin;
        turnTime = kDribblingTurnTime;
    } else {
        state = ShotState::none;
    }
    // Running out of time goes through CancelShooting, so it costs the side its turn.
    if (menu()) menu()->StartTimer(turnTime, [this] { CancelShooting(); });

    // ChangeShooter has to go first: it sets the current shooter and keeper for the new turn, and
    // the shooter value that the hint and the computer's schedule below depend on.
    ChangeShooter();
    PrepareShotPosition();
    PrepareGkPosition();
    PrepareDefencePosition();
    PrepareCameraPosition();
    ShowPointers();

    if (Ball* b = ball()) b->PlayWhistleSound();
    if (Goal* g = goal()) g->ResetCloth();
    if (StadiumController* stadium = StadiumController::current) stadium->DestroyConfetti();
    if (RobotCam::current) RobotCam::current->ResetState("start");
    if (menu()) {
        menu()->ShowControls(false);
        menu()->ShowShotHint(shooter == Shooter::human);
        menu()->UpdateScoreBoard();
        menu()->UpdatePlayerPanels();
    }

    // A human turn needs no scheduled call, because Update polls InputLoop. The computer's kick
    // starts 3 after the set-up, well inside the turn limit of 8.
    if (shooter != Shooter::pc) return;
    if (mode == GameMode::dribbling) {
        StartRivalDribbling();
        Invoke("DoShowControls", 0.5f);
    } else {
        Invoke("StartRivalShot", 3);
        Invoke("DoShowControls", 1);
    }
}

// Gives the turn to the side that did not shoot last, or to home when there is no current player.
// The last shooter must be read before SetCurrent replaces it. Both teams are dereferenced
// unchecked, so the caller has to make sure they exist, as ResetStates does.
void Game1::ChangeShooter() {
    const PlayerController* last = PlayerController::current;
    Team& shooting =
        MatchRules::NextShootingSide(last ? last->team : nullptr, *homeTeam, *awayTeam);
    Team& keeping = &shooting == homeTeam.get() ? *awayTeam : *homeTeam;
    GkController::SetCurrent(keeping.gkPlayer);
    PlayerController::SetCurrent(shooting.GetNextShooter());
    shooter = &shooting == myTeam.get() ? Shooter::human : Shooter::pc;
}

bool Game1::CheckExtraTime() const {
    if (!homeTeam || !awayTeam) return false;
    return MatchRules::CheckExtraTime(matchMode, match ? match->phase : Phase::none,
                                      homeTeam->score, awayTeam->score);
}

void Game1::DoGameEnd() {
    engine::log::Info("Mac Sonu");
    // Setting the flag stops Update, and makes a scene cover that finishes late skip ResetStates.
    // CancelInvoke then drops the turn's queued calls.
    isGameEnd = true;
    CancelInvoke();
    if (Menu_Oyun* hud = menu()) {
        hud->StopTimer();
        hud->Close();
    }
    if (Menu_MacSonu::current) Menu_MacSonu::current->Show();
    if (StadiumController* stadium = StadiumController::current) {
        stadium->PlayEndSound();
        // Confetti is for a win by the user's side only; a draw or a defeat ends without it.
        if (myTeam && rivalTeam && myTeam->score > rivalTeam->score) stadium->StartConfetti();
    }
    if (CameraController* c = cam()) {
        c->StartMoving(4, 5, 1);
        if (goal()) c->SetLookTarget(goal()->center);
    }
    if (Ball* b = ball()) b->SetPosition(glm::vec3(0));
    if (App::isMobile()) {
        Ball::SetCurrent(nullptr);
        GkController::SetCurrent(nullptr);
        PlayerController::SetCurrent(nullptr);
        DestroyCrowd();
    }
}

// Judges a ball in flight. Update calls it only in the shooting state with a ball that exists and
// is not kinematic. Both outcomes change the state, so a shot is scored or ruled out once. The
// height test is strict: a ball at 2.4 inside the goal area is no goal, and it is out only once it
// leaves the game area.
void Game1::AreaLoop() {
    Ball* b = ball();
    if (b->height() < kGoalHeight && Area::goal.In(b->position())) {
        state = ShotState::goal;
        PlaySound(clipGoal, false);
        if (PlayerController* p = PlayerController::current) {
            p->score += 1;
            if (p->team) p->team->score += 1;
            p->EnjoyAnim();
        }
        if (GkController* gk = GkController::current) gk->SadnessAnim();
        if (menu()) menu()->ShowControls(false);
        // A goal by the computer counts and sounds the same, but the banner, the points and the
        // confetti belong to the human shooter.
        if (shooter == Shooter::human) {
            if (menu()) {
                menu()->ShowGoal();
                menu()->AddScore(ScoreType::offensive);
                menu()->ShotHintLearned();
            }
            if (StadiumController::current) StadiumController::current->StartConfetti();
        }
        // A pose, so the logic stream: the wall's bones carry colliders.
        if (mode != GameMode::penalty && !defencePlayers.empty())
            Geom::SelectRandomObject(defencePlayers)->SadnessAnim();
    } else if (!Area::game.In(b->position())) {
        // Nothing is scheduled here: the calls queued by StartShooting still play the miss
        // reaction and bring the next turn.
        state = ShotState::Out;
        if (menu()) menu()->ShowControls(false);
    }
}

void Game1::CancelShooting() {
    state = ShotState::none;
    if (PlayerController* p = PlayerController::current) {
        // A lost turn counts as a shot taken. CheckMatchEnd needs both sides at exactly five: if
        // one away turn went uncounted, home would already have six shots when away reached five,
        // and the match would not end.
        p->shot += 1;
        if (p->team) p->team->shotCount += 1;
    }
    ResetInput();
    HideAllPointers();
    DoResetStates();
    if (menu()) {
        menu()->StopTimer();
        menu()->ShowShotHint(false);
    }
}

void Game1::DoShowControls() {
    if (menu()) menu()->ShowControls(true);
}

void Game1::DoUpdateScoreBoard() {
    if (menu()) menu()->UpdateScoreBoard();
}

void Game1::DoShooting(const ShootoutInfo& info) {
    if (RobotCam* rig = RobotCam::current) {
        if (info.endPoint().y > 1)
            rig->Play("down1", 1.5f);
        else
            rig->Play("down2", 1.6f);
    }
    // Shots are not judged in this state; AreaLoop waits for StartShooting to set shooting.
    state = ShotState::begin;
    HidePointer(Pointer::ball);
    HidePointer(Pointer::action);
    if (menu()) {
        // The turn limit must not cancel a kick that is already under way.
        menu()->StopTimer();
        menu()->ShowShotHint(false);
    }
    if (GkController* gk = GkController::current) {
        gk->faced += 1;
        gk->Run(info);
    }

    // A dribbled ball is already moving with the player, so it is struck here and StartShooting
    // follows at once. In the other modes the shot is handed to the current player's Run at the
    // end of this method.
    if (mode == GameMode::dribbling) {
        Ball* b = ball();
        if (CameraController* c = cam(); c && b) {
            c->Stop();
            const glm::vec2 to = Geom::MovePoint(c->position2d(), b->position2d(), 2.5f);
            c->StartMoving(Geom::V3(to, 3), 4);
        }
        if (b) b->Shot(info);
        StartShooting();
        return;
    }
    // The penalty camera moves on here for a human kick and in StartShooting for the computer's.
    if (mode == GameMode::penalty && shooter == Shooter::human && cam()) cam()->MoveNextPoint();
    if (PlayerController* p = PlayerController::current) p->Run(info);
}

void Game1::StartShooting() {
    // The rest of the turn is queued from the moment of the kick: the miss reaction at 0.6 or 0.8,
    // the score board at 2, and the next turn at 3 for the computer or 4 for a human. ResetStates
    // cancels whatever is left.
    Invoke("DoUpdateActions", mode == GameMode::penalty ? 0.6f : 0.8f);
    Invoke("DoUpdateScoreBoard", 2);
    Invoke("DoResetStates", shooter == Shooter::human ? 4 : 3);
    state = ShotState::shooting;
    if (PlayerController* p = PlayerController::current) {
        p->shot += 1;
        if (p->team) p->team->shotCount += 1;
    }
    if (mode == GameMode::freeKick) {
        if (CameraController* c = cam(); c && ball()) {
            const glm::vec2 to = Geom::MovePoint(c->position2d(), ball()->position2d(), 3);
            c->StartMoving(Geom::V3(to, 3.5f), 6);
        }
        if (shooter == Shooter::human) JumpWallPlayers();
    } else if (mode == GameMode::penalty && shooter == Shooter::pc && cam()) {
        cam()->MoveNextPoint();
    }
}

void Game1::DoUpdateActions() {
    // A goal seen before this call fires has already had its own reactions.
    if (state == ShotState::goal) return;
    PlaySound(clipEffectiveShot, false);
    if (PlayerController* p = PlayerController::current) p->SadnessAnim();
}

void Game1::DoResetStates() {
    engine::log::Info("DoResetStates <");
    // The comparison with current comes first because isGameEnd is read through this, which may be
    // gone by then; the && skips that read.
    const auto next = [this] {
        // The cover may finish after the match ended or the scene went.
        if (current == this && !isGameEnd) ResetStates();
    };
    // Without the cover there is nothing to wait for: the next turn must still come.
    if (ScenePass::current)
        ScenePass::Show(next);
    else
        next();
}

void Game1::OnTouchStart(BallTouchAction action) {
    // The camera may still be gliding in; the ball must not slide away under the finger.
    if (mode != GameMode::dribbling) {
        if (action == BallTouchAction::touch && cam()) cam()->Stop();
        return;
    }
    _areaCheck = true;
    if (engine::Object* hint = _dribblingTutorial) {
        // The member is cleared before the delayed destroy, so a second touch within the half
        // second does not queue another one for the same object.
        _dribblingTutorial = nullptr;
        JQ::Trigger(0.5f, [this, hint](engine::gui::Control*) {
            if (current == this) engine::Destroy(hint);
        });
    }
}

void Game1::OnTouchContinue(BallTouchAction ballAction, const glm::vec3& moveDirection) {
    if (mode != GameMode::dribbling) return;
    Ball* b = ball();
    if (!b) return;
    if (ballAction == BallTouchAction::dribbling) {
        // The push follows the ball's speed within limits: a speed of 1 gives 2.4 and is raised to
        // 3, 1.5 gives 3.6, and 3 gives 7.2 and is cut to 5.
        b->Shot(moveDirection, std::clamp(b->speed() * 2.4f, 3.0f, 5.0f), true, true);
        TraceBall();
    } else if (ballAction == BallTouchAction::startShooting) {
        b->Stop();
        if (cam()) cam()->Stop();
    }
}

// A shot is accepted in every mode; the other endings of a touch matter only while dribbling.
void Game1::OnTouchEnd(BallTouchAction ballAction, const ShootoutInfo& info) {
    if (ballAction == BallTouchAction::shooting) {
        DoShooting(info);
        return;
    }
    if (mode != GameMode::dribbling) return;
    if (ballAction == BallTouchAction::stop && ball()) ball()->Stop();
    TraceBall();
}

void Game1::TraceBall() {
    CameraController* c = cam();
    Ball* b = ball();
    if (!c || !b || c->isMoving() || !goal()) return;
    c->StartTraceMoving(&b->transform(), 6, goal()->direction, 7.5f);
}

void Game1::OnPaused() {
    Ball* b = ball();
    if (mode == GameMode::dribbling && state == ShotState::begin && b &&
        _dribblingArea.In(b->position()))
        b->SetKinematic(true);
}

void Game1::OnResume() {}

void Game1::SetDribblingAreaColor(const glm::vec4& color) {
    if (!dribblingArea) return;
    for (auto* line : dribblingArea->owner().GetComponentsInChildren<engine::LineRenderer>())
        line->color = color;
}

SetPieceLayout::GoalPosts Game1::goalPosts() const {
    // Without a goal in the scene, a default-built Goal supplies the posts, so the caller still
    // gets a layout to work with.
    const Goal fallback;
    const Goal& g = Goal::current ? *Goal::current : fallback;
    return {g.center, g.left, g.right};
}

void Game1::DestroyCrowd() {
    for (const char* part : {"crowd bodies", "crowd heads"}) {
        // A destroyed object is no longer found, so this ends.
        while (engine::Object* crowd = engine::Scenes::Find(part)) engine::Destroy(crowd);
    }
}
