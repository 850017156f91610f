/*
 * Plays the target challenge by deciding one input at a time. Next is called again and again with
 * the current time and returns a tap on an end screen's button, a swipe from Shoot, or an empty
 * move while there is nothing to do yet. Waited holds each move back for a moment, and NoteLevel
 * adds a line for each end screen. Result builds the report from those lines and from the best
 * result that Begin took for comparison, so Begin has to come before the run.
 */
#include "app/challenge_bot.h"

#include <algorithm>
#include <cmath>

#include "app/swipe_end.h"
#include "competition/hs_game_data.h"
#include "data/pitch.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "match/ball.h"
#include "match/game.h"
#include "match/goal.h"
#include "modes/challenge/game2.h"
#include "modes/challenge/level.h"
#include "modes/challenge/menu_end_game.h"
#include "modes/challenge/menu_end_level.h"
#include "modes/challenge/target_controller.h"

namespace {

// The ball has stopped and the pointer is on it: a short look, as a quick player takes.
constexpr double kSettle = 0.1;
constexpr double kReadEndScreen = 1.5;
// The spread of the aim, in metres on the goal, of a bot with no skill.
constexpr float kWorstSpread = 1.6f;
// Steps along the swipe; with both ends included the path holds nine points.
constexpr int kSwipePoints = 8;
constexpr float kSwipeSeconds = 0.2f;
// How the shot reads a swipe (game_shot.cpp): below this a target's own height is aimed at;
// above it, the swipe's length over the ball's distance below the bar, times this, is the
// height, and a high shot drops this much at its end.
constexpr float kLowAim = 1;
constexpr float kHeightPerBar = 3;
constexpr float kHighShotDrop = 0.2f;

bool Standing(const TargetController* target) {
    return target && !target->isDestroy && target->mCollider && target->mCollider->enabled;
}

// Where a swipe from the ball must end for the shot to reach the aim: a low aim is the end's
// own height on the goal line; a high shot drops a little at its end.
glm::vec2 SwipeEnd(const engine::Camera& camera, glm::vec2 ball, glm::vec3 aim) {
    // The spread can push an aim below the ground, so the height is held at the ball's radius or
    // more.
    if (aim.y < kLowAim) {
        return glm::vec2(camera.WorldToScreenPoint(
            {Pitch::kGoalLineX, std::max(aim.y, Pitch::kBallRadius), aim.z}));
    }
    const Goal* goal = Game::goal();
    const glm::vec2 centre = goal ? goal->center : glm::vec2(Pitch::kGoalLineX, 0);
    // Adds the drop and the ball's radius back on: an aim at 2 m asks for 2.2 m plus the radius.
    return SwipeEndForHeight(camera, ball, {Pitch::kGoalLineX, aim.z}, centre,
                             aim.y + Pitch::kBallRadius + kHighShotDrop, kHeightPerBar);
}

}  // namespace

// Loads the best result if none is in memory yet; when there is still none, the run is compared
// with zeros.
void ChallengeBot::Begin() {
    if (!HSGameData::current) HSGameData::Load();
    _bestScoreBefore = HSGameData::current ? HSGameData::current->score : 0;
    _bestLevelBefore = HSGameData::current ? HSGameData::current->level : 0;
    _levels = nlohmann::json::array();
    _shots = 0;
    _left = false;
    _waitingOn = _noted = nullptr;
}

bool ChallengeBot::Running() {
    return dynamic_cast<Game2*>(Game::current) != nullptr;
}

// One timer serves every wait, keyed by the address waited on. A new address restarts it: a screen
// first seen at 10.0 with a wait of 1.5 gives false until 11.5. Setting _waitingOn to null makes
// the next wait start afresh.
bool ChallengeBot::Waited(const void* what, double now, double seconds) {
    if (_waitingOn != what) {
        _waitingOn = what;
        _waitingSince = now;
    }
    return now - _waitingSince >= seconds;
}

// The end screens are looked at before the ball, so no swipe is made while one is visible.
ChallengeBot::Move ChallengeBot::Next(double now) {
    Move move;
    if (Menu_EndGame* end = Menu_EndGame::current; end && end->isVisible()) {
        if (_noted != end) {
            _noted = end;
            // The game-over screen alone does not tell whether the level was passed, so the quota
            // decides.
            NoteLevel(Level::current && Level::current->quotaMet());
        }
        if (!Waited(end, now, kReadEndScreen)) return move;
        _left = true;
        move.kind = Move::Kind::tap;
        move.control = end->btn_exit;
        return move;
    }
    if (Menu_EndLevel* passed = Menu_EndLevel::current; passed && passed->isVisible()) {
        if (_noted != passed) {
            _noted = passed;
            NoteLevel(true);
        }
        if (!Waited(passed, now, kReadEndScreen)) return move;
        // Forgotten so that the next level is noted even if the same screen object shows it.
        _noted = nullptr;
        move.kind = Move::Kind::tap;
        move.control = passed->btn_next;
        return move;
    }
    Game* game = Game::current;
    if (!Running() || Game::isPause() || game->isGameEnd || game->state != ShotState::none ||
        !game->PointerIsShowing(Pointer::ball)) {
        // Whenever the ball is not ready the wait is dropped, so the settling time counts from
        // when it is ready again.
        _waitingOn = nullptr;
        return move;
    }
    if (!Waited(Game::ball(), now, kSettle)) return move;
    // The next shot may use the same ball object; without this its wait would already be over.
    _waitingOn = nullptr;
    return Shoot();
}

// Aims at a random standing target. Without a camera, a ball or a target it returns an empty move
// and counts no shot.
ChallengeBot::Move ChallengeBot::Shoot() {
    Move move;
    const engine::Camera* camera = engine::Camera::main();
    const Ball* ball = Game::ball();
    std::vector<const TargetController*> standing;
    for (const TargetController* target : TargetController::objects) {
        if (Standing(target)) standing.push_back(target);
    }
    if (!camera || !ball || standing.empty()) return move;
    std::uniform_int_distribution<size_t> pick(0, standing.size() - 1);
    const TargetController* target = standing[pick(_random)];
    // Skill 0 gives 1.6 m, 0.75 gives 0.4 m and 1 gives 0. The floor below is needed because a
    // normal distribution requires a deviation above zero.
    const float spread = kWorstSpread * float(1 - _skill);
    std::normal_distribution<float> off(0, std::max(spread, 1e-4f));
    // The height and the position across the goal each get their own error; x is left alone, as
    // SwipeEnd works on the goal line.
    const glm::vec3 aim = target->position() + glm::vec3(0, off(_random), off(_random));
    const glm::vec2 from = glm::vec2(camera->WorldToScreenPoint(ball->position()));
    const glm::vec2 to = SwipeEnd(*camera, from, aim);
    for (int i = 0; i <= kSwipePoints; ++i)
        move.path.push_back(from + (to - from) * (float(i) / kSwipePoints));
    move.seconds = kSwipeSeconds;
    move.kind = Move::Kind::swipe;
    ++_shots;
    return move;
}

void ChallengeBot::NoteLevel(bool passed) {
    const Level* level = Level::current;
    if (!level) return;
    _levels.push_back({{"level", level->num},
                       {"passed", passed},
                       {"startScore", level->startScore},
                       {"score", level->score},
                       {"targets", level->targetCount},
                       {"targetLimit", level->targetLimit},
                       {"ballsLeft", level->ballCount},
                       {"ballLimit", level->ballLimit},
                       {"shots", level->shotCount}});
}

nlohmann::json ChallengeBot::Result() const {
    const HSGameData* best = HSGameData::current.get();
    const int score = best ? best->score : 0;
    const int level = best ? best->level : 0;
    // Null stands for a run with no level noted, which the fields below turn into zeros and false.
    // The conditional yields a temporary, which the reference keeps alive.
    const nlohmann::json& last = _levels.empty() ? nlohmann::json() : _levels.back();
    return {{"mode", "challenge"},
            {"skill", _skill},
            {"levelsReached", last.is_null() ? 0 : last["level"].get<int>()},
            {"completed", !last.is_null() && last["passed"].get<bool>() &&
                              last["level"].get<int>() == int(Level::levels.size())},
            {"finalScore", last.is_null() ? 0 : last["score"].get<int>()},
            {"swipes", _shots},
            {"levels", _levels},
            {"game_hs",
             {{"before", {{"score", _bestScoreBefore}, {"level", _bestLevelBefore}}},
              {"after", {{"score", score}, {"level", level}}},
              {"replaced", score != _bestScoreBefore || level != _bestLevelBefore}}}};
}
