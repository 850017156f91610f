#pragma once
// The football's fixed landmarks, in metres, in one place: the world has y up and the ground in
// the (x, z) plane; the goal line is at x = 55 with the goal centred on z = 0 and facing -x.
// The match logic, the stadium's meshes and the bots all measure from these.

namespace Pitch {

inline constexpr float kGoalLineX = 55;          // the goal lines are at x = +-55
inline constexpr float kTouchLineZ = 34;         // the touch lines at z = +-34
inline constexpr float kPostZ = 3.75f;           // the posts' centres, either side of z = 0
inline constexpr float kCrossbarHeight = 2.44f;  // the bar's underside
// The height the shot logic takes for the bar when it judges a swipe high or low.
inline constexpr float kShotBarHeight = 2.5f;
inline constexpr float kPenaltySpotX = 44;
inline constexpr float kBallRadius = 0.13f;  // a ball at rest has its centre this high

}  // namespace Pitch
