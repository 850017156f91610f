/*
 * Drives a challenge run from the level table to the end screen. StartGame builds the levels and
 * calls NextLevel; the change comes back through Level::OnLevelChanged, which shows the cover and
 * then calls StartLevel. From there Update reads input, parks each ball that reaches the camera,
 * and times the step from a shot to ResetStates, which settles the shot and sets up the next.
 * OnFullTime and GameOver close the level by setting isGameEnd, which holds play until StartLevel
 * clears it. Level::current carries the score and the ball and target counts between these steps.
 */
#include "modes/challenge/game2.h"

#include <algorithm>

#include "context/team.h"
#include "core/app.h"
#include "data/data_manager.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/render/renderable.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "match/area.h"
#include "match/ball.h"
#include "match/camera_controller.h"
#include "match/geom.h"
#include "match/geom_random.h"
#include "match/gk_controller.h"
#include "match/goal.h"
#include "match/robot_cam.h"
#include "math/cosmetic_random.h"
#include "modes/challenge/block_controller.h"
#include "modes/challenge/level.h"
#include "modes/challenge/level_table.h"
#include "modes/challenge/menu_end_game.h"
#include "modes/challenge/menu_end_level.h"
#include "modes/challenge/menu_oyun2.h"
#include "modes/challenge/target_controller.h"
#include "services/ads.h"
#include "stadium/stadium_controller.h"
#include "ui/framework/scene_pass.h"

namespace {

constexpr float kMaxShotSpeed = 28;
constexpr float kBallHitRadius = 0.6f;
// A rolling ball closer to the camera than this, measured on the ground plane, is stopped and
// offered for shooting.
constexpr float kReadyDistance = 3.5f;
constexpr float kNextBallDelay = 1;
constexpr float kOldBallReach = 0.5f;
constexpr float kClapSpacing = 5;
constexpr float kGroundTargetHeight = 1;
// Full width of the strip; the scan compares distances with half of it, 0.6 to each side of the
// shot line.
constexpr float kGroundCorridor = 1.2f;
constexpr float kCorridorLength = 100;
// An advert comes between levels after every third.
constexpr int kAdvertEvery = 3;
constexpr int kKeeperTeamId = 1;
constexpr const char* kPole = "pole";

// Hides the markers under root and returns their transforms, one for each renderer found. Poles
// are hidden too, but with skipPoles they do not become spots. A null root gives an empty list,
// which FreeSpots copes with.
std::vector<engine::Transform*> DrawnSpots(engine::Transform* root, bool skipPoles) {
    std::vector<engine::Transform*> spots;
    if (!root) return spots;
    for (engine::Renderable* r : root->owner().GetComponentsInChildren<engine::Renderable>()) {
        r->enabled = false;
        if (skipPoles && r->object().name() == kPole) continue;
        spots.push_back(&r->transform());
    }
    return spots;
}

}  // namespace

Menu_Oyun2* Game2::menu() {
    return Menu_Oyun2::current;
}

void Game2::OnDestroy() {
    // The levels outlive the scene; their listener must not.
    Level::OnLevelChanged = nullptr;
    Game::OnDestroy();
}

void Game2::Start() {
    Initialize();
}

void Game2::Initialize() {
    Game::Initialize();
    if (CameraController* c = cam()) c->Initialize();
    if (Goal* g = goal()) g->SetTexture(Cosmetic::Randomize(1, 4));
    if (StadiumController* stadium = StadiumController::current) {
        stadium->PlayBGSound();
        stadium->SetGrassTexture(Cosmetic::Randomize(1, 4), Cosmetic::Randomize(1, 4));
    }
    _blocks = DrawnSpots(blockPoints, false);
    _points = DrawnSpots(targetPoints, true);
    // Targets are parented to these spots and would inherit a marker's rotation, so it is reset to
    // identity.
    for (engine::Transform* spot : _points) spot->SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Must come before the loop below, so that the markers hidden are those of the spots in use.
    if (levelShotPoints) shotPoints = levelShotPoints;
    if (shotPoints) {
        for (auto* r : shotPoints->owner().GetComponentsInChildren<engine::Renderable>())
            r->enabled = false;
    }
    CreateKeeper();
}

// Makes one keeper from the first goalkeeper in the team and keeps it for the whole run.
// StartLevel makes it current only in levels with useGk. If the team, the body template or a
// goalkeeper is lacking, _gk stays null and play goes on without one.
void Game2::CreateKeeper() {
    DataTeamPtr data = DataManager::CreateTeam(kKeeperTeamId);
    if (!data || !playerObj) {
        engine::log::Warning("challenge: no keeper (team or body template missing)");
        return;
    }
    _gkTeam = std::make_shared<Team>(data);
    for (const PlayerPtr& player : DataManager::CreatePlayers(kKeeperTeamId)) {
        if (!player || !player->data || player->data->mevki != MainPos::G) continue;
        engine::Object* body = engine::Component::scene().Instantiate(*playerObj);
        _gk = body->AddComponent<GkController>();
        _gkTeam->gkPlayer = _gk;
        // Setup gets a raw pointer to the team; the _gkTeam member holds the team for as long as
        // this game lives.
        _gk->Setup(_gkTeam.get(), player, gkAC);
        break;
    }
    // No keeper is current until StartLevel picks one.
    GkController::SetCurrent(nullptr);
}

void Game2::StartGame() {
    maxShotSpeed = kMaxShotSpeed;
    ballHitRadius = kBallHitRadius;
    Level::Initialize();
    // Set before NextLevel below, since this listener is what starts a level once it becomes
    // current.
    Level::OnLevelChanged = [this] { OnLevelChanged(); };
    for (const LevelRow& row : LoadLevelTable()) {
        Level::Create(row.time, row.distance, row.balls, row.targets, row.blocks, row.keeper);
    }
    if (Level::levels.empty()) {
        engine::log::Warning("challenge: no levels to play");
        return;
    }
    NextLevel();
}

// Does nothing after the last level, and goes straight to the first when none is current. Leaving
// level 3 or 6 shows an advert first; leaving level 4 does not, as 4 % 3 is 1.
void Game2::NextLevel() {
    const Level* level = Level::current;
    if (level && level->isLast()) return;
    if (!level || level->num % kAdvertEvery != 0) {
        Level::NextLevel();
        return;
    }
    Ads::ShowVideo(AdsZone::video, [this](AdsResult) {
        // The answer may come after the player has left, so the level moves on only if this game
        // is still the current one.
        if (current == this) Level::NextLevel();
    });
}

void Game2::RestartLevel() {
    Level::RestartLevel();
}

void Game2::OnLevelChanged() {
    _resetTime = 0;
    state = ShotState::none;
    // The cover runs on game time; play stays still behind it until the level starts.
    isGameEnd = true;
    if (Menu_Oyun2* hud = menu()) hud->StopTime();
    // The previous level ended in Pause, which would also hold up the cover.
    Resume();
    const auto start = [this] {
        if (current == this) StartLevel();
    };
    if (ScenePass::current)
        ScenePass::Show(start);
    else
        start();
}

void Game2::StartLevel() {
    Level* level = Level::current;
    if (!level) return;
    isGameEnd = false;
    Resume();
    Ball::DestroyAll();
    GkController::SetCurrent(level->useGk ? _gk : nullptr);
    if (level->useBlocks)
        CreateBlocks();
    else
        BlockController::DestroyAll();
    if (shotPoints && goal()) {
        // Moves the shooting spots out from the goal's centre along its direction: a distance of
        // 20 puts their root 20 units away, on the ground.
        shotPoints->SetPosition(Geom::V3(goal()->center + goal()->direction * level->distance, 0));
    }
    ResetInput();
    // The last level's ball went with it.
    HideAllPointers();
    level->OnStart();
    // Sets up the first ball. No miss is charged here while shotCount is 0.
    ResetStates();
    CreateTargets();
    if (Ball* b = ball()) b->PlayWhistleSound();
    if (StadiumController* stadium = StadiumController::current) stadium->DestroyConfetti();
    if (Menu_Oyun2* hud = menu()) {
        hud->UpdateLevel();
        hud->UpdateTargetCount();
        hud->UpdateBallCount();
        hud->UpdateScore();
        // The clock running out and the balls running out with the quota met share one way out,
        // OnFullTime.
        hud->StartTime([this] { OnFullTime(); });
        hud->ShowPanels(true);
    }
}

// Settles the last shot and prepares the next ball, or ends the level when none is left. With 5
// balls, a miss leaves 4 and a hit leaves 5. The miss has to be counted before the check for 0, or
// the level would hand out one ball too many.
void Game2::ResetStates() {
    Level* level = Level::current;
    if (!level) return;
    state = ShotState::none;
    const Ball* played = ball();
    if (level->shotCount > 0 && played && !played->targetCollision) {
        level->ballCount -= 1;
        if (menu()) menu()->UpdateBallCount();
    }
    if (level->ballCount <= 0) {
        if (level->quotaMet())
            OnFullTime();
        else
            GameOver();
        return;
    }
    level->ResetStates();
    // Asks for the ball again, because level->ResetStates may have changed which one is in play,
    // and the listener belongs to a single ball.
    if (Ball* b = ball()) b->OnUpdate = [this](Ball* rolling) { OnBallUpdate(rolling); };
}

// Ends the level as lost. With isGameEnd set, Update returns before input and the ball timer.
void Game2::GameOver() {
    isGameEnd = true;
    Pause();
    if (Menu_Oyun2* hud = menu()) hud->ShowFooter(false);
    if (Menu_EndGame::current) Menu_EndGame::current->ShowGameOver();
}

void Game2::Update() {
    Ball* b = ball();
    // Comes before the pause check, so a ball that has left the game area goes inactive even while
    // play is held.
    if (b && b->isActive && !Area::game.In(b->position())) b->isActive = false;
    if (isPause() || isGameEnd || !Level::current) return;
    if (PointerIsShowing(Pointer::ball)) UpdateBallPointer();
    InputLoop();
    if (state == ShotState::none) {
        const CameraController* c = cam();
        // Parking makes the ball kinematic, so this branch runs once for each ball that rolls in.
        if (b && c && !b->isKinematic() &&
            glm::distance(b->position2d(), c->position2d()) < kReadyDistance) {
            b->Stop();
            // One radius above the ground, so the parked ball rests on it.
            b->SetHeight(Ball::radius);
            b->SetKinematic(true);
            ShowPointer(Pointer::ball, b->position());
        }
    } else if (state == ShotState::shooting) {
        // Counts game time since the shot. Once past the delay, ResetStates puts the state back to
        // none, unless the level has ended.
        _resetTime += engine::Time::deltaTime();
        if (_resetTime > kNextBallDelay) {
            _resetTime = 0;
            ResetStates();
        }
    }
    if (Level::current) Level::current->OnUpdate();
    // Developer shortcuts, only in a run started with --dev: X skips to the next level, E
    // ends this one as passed.
    if (!App::developerKeys()) return;
    if (engine::Input::GetKeyDown(engine::Key::X) && !Level::current->isLast()) NextLevel();
    if (engine::Input::GetKeyDown(engine::Key::E)) {
        // Raises the count to the limit but never lowers a higher one, so OnFullTime finds the
        // quota met.
        Level::current->targetCount =
            std::max(Level::current->targetCount, Level::current->targetLimit);
        if (menu()) menu()->UpdateTargetCount();
        OnFullTime();
    }
}

void Game2::OnTouchEnd(BallTouchAction action, const ShootoutInfo& info) {
    if (action == BallTouchAction::shooting) DoShooting(info);
}

void Game2::DoShooting(const ShootoutInfo& info) {
    Ball* b = ball();
    // One shot for each ball: a swipe during the shooting state is dropped until ResetStates.
    if (state != ShotState::none || !b) return;
    if (RobotCam* rig = RobotCam::current; rig && !rig->IsPlaying())
        rig->Play(rig->lastAnim == "down2" ? "up" : "down2", 1);
    state = ShotState::shooting;
    b->Shot(info);
    HidePointer(Pointer::ball);
    if (Level* level = Level::current) {
        level->OnShootout(info);
        // From the first shot on, ResetStates can charge a miss.
        level->shotCount += 1;
    }
}

// Clears away a ball from an earlier shot that comes within 0.5 of the waiting one, before it can
// disturb it. The waiting ball itself is left alone, and so is everything during a shot.
void Game2::OnBallUpdate(Ball* b) {
    Ball* waiting = ball();
    if (state != ShotState::none || !b || b == waiting || !waiting) return;
    if (glm::distance(b->position(), waiting->position()) < kOldBallReach) Ball::Destroy(b, true);
}

// Draws at random and skips repeats until it has count different spots. Cutting count down to the
// number of spots is what lets the loop end: with 4 spots and 6 wanted, 4 come back, so callers
// must loop over the result's size. The draws come from the logic stream, so a seed repeats the
// layout.
std::vector<engine::Transform*> Game2::FreeSpots(const std::vector<engine::Transform*>& spots,
                                                 int count) const {
    std::vector<engine::Transform*> chosen;
    const int n = int(spots.size());
    if (n < count) {
        engine::log::Warning("challenge: " + std::to_string(n) + " spots for " +
                             std::to_string(count) + " objects");
        count = n;
    }
    while (int(chosen.size()) < count) {
        engine::Transform* spot = spots[size_t(Geom::Randomize(0, n))];
        if (std::find(chosen.begin(), chosen.end(), spot) == chosen.end()) chosen.push_back(spot);
    }
    return chosen;
}

void Game2::CreateBlocks() {
    BlockController::DestroyAll();
    std::vector<BlockType> types(kDrinks, BlockType::drink);
    // The figure goes last in the list, so it is the first to be dropped when there are too few
    // spots.
    types.insert(types.end(), kModels, BlockType::model);
    const std::vector<engine::Transform*> spots = FreeSpots(_blocks, int(types.size()));
    for (size_t i = 0; i < spots.size(); ++i) {
        BlockController* block = BlockController::Create(engine::Component::scene(), types[i]);
        if (!block) continue;
        block->object().SetParent(&spots[i]->owner(), false);
        block->transform().SetLocalPosition(glm::vec3(0));
        block->transform().SetLocalEulerAngles({0, 90, 0});
    }
}

void Game2::CreateTargets() {
    TargetController::DestroyAll();
    std::vector<TargetType> types;
    // kTargets of 3, 2 and 1 unrolls to types 0, 0, 0, 1, 1, 2. TargetType must therefore have
    // values 0 to 2.
    for (int t = 0; t < 3; ++t) types.insert(types.end(), kTargets[t], TargetType(t));
    const std::vector<engine::Transform*> spots = FreeSpots(_points, int(types.size()));
    for (size_t i = 0; i < spots.size(); ++i) {
        TargetController* target = TargetController::Create(engine::Component::scene(), types[i]);
        if (!target) continue;
        target->onCollisionEnter = [this](TargetController* hit) { OnTargetCollision(hit); };
        target->object().SetParent(&spots[i]->owner(), false);
        target->transform().SetLocalPosition(glm::vec3(0));
    }
}

void Game2::OnTargetCollision(TargetController* target) {
    Level* level = Level::current;
    if (!level || !target) return;
    // The points are read while the target still exists; it is destroyed further down.
    level->score += target->point();
    level->targetCount += 1;
    if (Menu_Oyun2* hud = menu()) {
        hud->UpdateScore();
        hud->UpdateTargetCount();
    }
    TargetController::Destroy(target, true);
    // Hitting the last target puts up a fresh set in the same level, with new obstacles if the
    // level uses them, so a quota may exceed the six on show.
    if (TargetController::objects.empty()) {
        if (level->useBlocks) CreateBlocks();
        CreateTargets();
    }
    const float now = engine::Time::time();
    // _clapTime starts at -1000, so the first hit claps at once; after that, hits within 5 of the
    // last clap stay silent.
    if (now - _clapTime > kClapSpacing) {
        PlaySound(Cosmetic::Randomize(0, 2) == 0 ? clipClapShort : clipClapLong, false);
        _clapTime = now;
    }
}

// Ends the level as passed or lost. The clock, the last ball and the developer key all lead here,
// and the isGameEnd check makes a second call do nothing.
void Game2::OnFullTime() {
    Level* level = Level::current;
    if (!level || isGameEnd) return;
    if (!level->quotaMet()) {
        GameOver();
        return;
    }
    isGameEnd = true;
    Pause();
    if (Menu_Oyun2* hud = menu()) hud->ShowFooter(false);
    if (StadiumController* stadium = StadiumController::current) {
        stadium->PlayEndSound();
        stadium->StartConfetti();
    }
    if (level->isLast()) {
        if (Menu_EndGame::current) Menu_EndGame::current->ShowGameEnd();
    } else if (Menu_EndLevel::current) {
        Menu_EndLevel::current->Show();
    }
}

void Game2::OnPaused() {
    if (CameraController* c = cam()) c->Stop();
    Ball* b = ball();
    if (!b) return;
    // Flag and velocity are saved before the ball is made kinematic, which would overwrite the
    // flag.
    _ballIsKinematic = b->isKinematic();
    _ballVel = b->velocity();
    b->SetKinematic(true);
}

void Game2::OnResume() {
    Ball* b = ball();
    if (!b) return;
    b->SetKinematic(_ballIsKinematic);
    // The ball must be dynamic again before it gets its speed back. One that was parked before the
    // pause stays parked.
    if (!_ballIsKinematic) b->SetVelocity(_ballVel);
}

// Tells whether a low target stands in a strip along the shot. A target 0.5 off the line counts,
// one 0.7 off does not, and those at height 1 or more are ignored. The direction should have unit
// length for the strip to be 100 long.
bool Game2::ScanGroundTargets(const glm::vec2& shotStart, const glm::vec2& shotDirection) const {
    const glm::vec2 end = shotStart + shotDirection * kCorridorLength;
    for (const TargetController* target : TargetController::objects) {
        if (target->height() >= kGroundTargetHeight) continue;
        if (Geom::PointSegmentDist(target->position2d(), shotStart, end, true) <=
            kGroundCorridor / 2)
            return true;
    }
    return false;
}
