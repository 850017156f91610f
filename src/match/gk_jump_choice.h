#pragma once
// What the goalkeeper chooses, without a scene: the save for a crossing point's height and
// distance, the wrong-way dive, how quick it is on this shot, where it steps, when it must
// leave its feet, and which hand keeps a caught ball.

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "core/settings.h"
#include "match/game.h"

namespace GkChoice {

// A save: its animator state ("@" still to be replaced by the side), how far the keeper comes
// off its line and how far it may reach sideways.
struct Jump {
    std::string_view state;
    float forwardOffset = 0;
    float reachCap = 0;
};

// Below this distance the ball comes straight at the keeper.
constexpr float kStraightDistance = 0.5f;

// h: height of the crossing point; d: its ground distance from the keeper.
Jump ChooseJump(float h, float d);

// "@" replaced by "sol" when left, else "sag".
std::string WithSide(std::string_view state, bool left);

// The wrong-way dive for the draw r in [0, 10): 1 m on a draw below 4, else 2 m.
float ReverseJumpLength(int r);
std::string_view ReverseJumpState(float targetHeight, int r);

// Percent chance of a wrong-way dive on a penalty the user takes.
int ReverseJumpChance(GameLevel level);
// Percent chance of a slow reaction for a real goalkeeper on a shot that is not a reverse jump.
int LowPerformanceChance(Shooter shooter, GameLevel level, GameMode mode);

struct Profile {
    float maxJumpDistance;
    float reflexDuration;
    float fullVel;
    float acceleration;
    float deceleration;
};
inline constexpr Profile kNormal{2.5f, 0, 7, 15, 10};
inline constexpr Profile kLowPerformance{1.5f, 0.15f, 6, 10, 10};

// Only crossing points lower than 4 m and within 4.25 m of the goal centre are dived at.
bool InJumpRange(float targetHeight, glm::vec2 goalCenter, glm::vec2 target2d);
// d1: keeper to the crossing point; d2: ball to it; v: ball speed. True when the keeper stands
// there and the ball is about 0.2 s away, or when it can no longer get there on foot.
bool MustJump(float d1, float d2, float v, float fullSpeed);

// Where a side-step goes; none when the keeper is already within 0.25 m of it.
std::optional<glm::vec2> StepTarget(glm::vec2 keeper, glm::vec2 goalCenter, glm::vec2 target2d);

enum class CatchHand { none, right, left, nearer };
// The hand that keeps the ball for a catching state; none when the state parries.
CatchHand CatchHandFor(std::string_view state);

}  // namespace GkChoice
