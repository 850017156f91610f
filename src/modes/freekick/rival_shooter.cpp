/*
 * Plays the computer's turn as the shooter. Free kicks and penalties take one aim from RivalAim
 * and are struck at once by StartRivalShot. A dribble runs over many calls: StartRivalDribbling
 * arms it after a delay, and RivalDribblingLoop then pushes the ball from target to target until
 * RivalShooting takes the shot. The dribbling flags, the last target and the time of the last
 * touch carry the state between calls, and both paths strike through MakeRivalShot.
 */
#include <algorithm>

#include "core/settings.h"
#include "engine/time.h"
#include "match/ball.h"
#include "match/direction_sets.h"
#include "match/geom.h"
#include "match/gk_controller.h"
#include "match/player_controller.h"
#include "modes/freekick/game1.h"
#include "modes/freekick/menu_oyun.h"
#include "modes/freekick/rival_aim.h"
#include "ui/framework/jq.h"

namespace {

constexpr float kDribbleStartDelay = 2;
constexpr float kDribbleTouchInterval = 0.3f;
constexpr float kTargetReached = 0.25f;
constexpr float kTargetStep = 2.5f;
constexpr float kRoomAhead = 2;
constexpr float kTurnLookAhead = 3;
constexpr float kLastSeconds = 2;

GameLevel Level() {
    return Settings::current ? Settings::current->gameLevel : GameLevel::hard;
}

}  // namespace

void Game1::MakeRivalShot(const glm::vec3& endPoint) {
    Ball* b = ball();
    if (!b) return;
    const ShootoutInfo info = CreateShootoutInfo(BezierInfo{}, b->position(), endPoint,
                                                 RivalAim::DrawShotSpeed(maxShotSpeed));
    DoShooting(info);
}

void Game1::StartRivalShot() {
    // The delayed shot and the developer key must not strike a shot already under way.
    if (state != ShotState::none || !ball()) return;
    const GameLevel level = Level();
    glm::vec3 end(0);
    if (mode == GameMode::freeKick) {
        const GkController* gk = GkController::current;
        const PlayerController* p = PlayerController::current;
        // Without a keeper the goal's centre stands in for his position, and without a shooter the
        // attack directions stand in for his.
        const glm::vec2 keeper = gk ? gk->position2d() : goalPosts().center;
        end = RivalAim::FreeKickEnd(level, keeper, goalPosts(), p ? p->vector : Vector::attack,
                                    RivalAim::DrawFreeKick(level));
    } else if (mode == GameMode::penalty) {
        end = RivalAim::PenaltyEnd(goalPosts(), RivalAim::DrawPenalty(level));
    }
    MakeRivalShot(end);
}

// The loop is disarmed first, so calls during the two-second delay do nothing. The game and the
// ball are checked again in the callback because either may have changed by then.
void Game1::StartRivalDribbling() {
    _dribblingActive = false;
    JQ::Trigger(kDribbleStartDelay, [this](engine::gui::Control*) {
        if (current != this || !ball()) return;
        _areaCheck = true;
        _dribblingActive = true;
        // The last target is the ball's own spot, which would count as reached. This flag makes
        // the first loop call skip the shot decision and draw a real target instead.
        _dribblingStart = true;
        _lastTarget = ball()->position2d();
        _lastDribblingTime = engine::Time::time();
        HidePointer(Pointer::action);
    });
}

// While the ball is short of its target, the loop only touches it on and returns. Once it is
// within 0.25 m, a shot is tried; if that is refused, control falls through to draw the next
// target.
void Game1::RivalDribblingLoop() {
    Ball* b = ball();
    if (!_dribblingActive || !b) return;
    const glm::vec2 at = b->position2d();
    const glm::vec2 forward = Vector::attack.forward;
    if (!_dribblingStart) {
        if (glm::distance(at, _lastTarget) < kTargetReached) {
            // Without a HUD there is no turn clock to run out.
            const bool lastSeconds = menu() && menu()->timerTime() < kLastSeconds;
            const bool noRoom = !_dribblingArea.In(at + forward * kRoomAhead);
            // Normally only an open near corner is worth a shot. With under two seconds left, or
            // no area left 2 m ahead, the far corner is allowed too, so the dribble ends in a shot
            // either way.
            if (RivalShooting(!(lastSeconds || noRoom))) {
                _dribblingActive = false;
                return;
            }
        } else {
            const float now = engine::Time::time();
            if (now - _lastDribblingTime >= kDribbleTouchInterval) {
                const glm::vec2 towards = Geom::Normalize(_lastTarget - at);
                // The touch doubles the ball's speed within 3 to 5: a resting ball gets 3, one at
                // 2 gets 4, and one at 2.5 or more gets 5.
                b->Shot(Geom::V3(towards, 0), std::clamp(2 * b->speed(), 3.0f, 5.0f), true, true);
                _lastDribblingTime = now;
            }
            return;
        }
    }
    const float turn = float(Geom::RandomDirection() * Geom::Randomize(15, 70));
    glm::vec2 direction = Geom::RotateDirection(forward, turn);
    // The look-ahead of 3 m is longer than the 2.5 m step, so a turn that passes leaves half a
    // metre of area beyond its target. A turn that fails is mirrored to the other side of straight
    // ahead.
    if (!_dribblingArea.In(at + direction * kTurnLookAhead))
        direction = Geom::RotateDirection(forward, -turn);
    _dribblingStart = false;
    _lastTarget = at + direction * kTargetStep;
}

// Returns whether a shot was struck, which tells the loop to stop. The near corner is preferred,
// and counts as open when there is no defender; a blocked one means either a refusal or the far
// corner, depending on onlyNearCorner.
bool Game1::RivalShooting(bool onlyNearCorner) {
    Ball* b = ball();
    if (!b) return false;
    const glm::vec2 from = b->position2d();
    const RivalAim::DribbleTargets targets =
        RivalAim::DribbleEnds(from, goalPosts(), RivalAim::DrawDribble(Level()));
    const PlayerController* defender = defencePlayers.empty() ? nullptr : defencePlayers.front();
    const bool blocked =
        defender && !RivalAim::NearCornerOpen(from, defender->position2d(), goalPosts());
    if (blocked && onlyNearCorner) return false;
    MakeRivalShot(blocked ? targets.farCorner : targets.nearCorner);
    return true;
}
