#pragma once
// Sizes of the ground, in metres, in one place. The football's landmarks (data/pitch.h) fix
// the goal line at x = 55 with the goal centred on z = 0 and facing -x, so the pitch runs 110 m
// between goal lines (the longest a pitch may be) and 68 m between touch lines, centred on the
// origin.

#include "data/pitch.h"

namespace Meshes {

namespace pitch {
constexpr float kHalfLength = Pitch::kGoalLineX;
constexpr float kHalfWidth = Pitch::kTouchLineZ;
constexpr float kLineWidth = 0.12f;
// The markings float this far above the grass, clear of depth fighting at match distance.
constexpr float kLineHeight = 0.015f;
constexpr float kCircleRadius = 9.15f;  // the centre circle and the penalty arcs
constexpr float kPenaltyAreaDepth = 16.5f;
constexpr float kPenaltyAreaHalfWidth = 20.15f;
constexpr float kGoalAreaDepth = 5.5f;
constexpr float kGoalAreaHalfWidth = 9.16f;
constexpr float kPenaltySpotDistance = 11;
constexpr float kSpotRadius = 0.11f;
constexpr float kCornerArcRadius = 1;
// Grass beyond the lines, out to the advertising boards.
constexpr float kRunOffEnd = 7;
constexpr float kRunOffSide = 6;
// Mown stripes across the pitch: ten each side of the halfway line.
constexpr float kStripeWidth = 5.5f;
constexpr float kGrassTile = 11;  // metres of grass one texture tile covers
}  // namespace pitch

namespace goal {
constexpr float kLineX = pitch::kHalfLength;
constexpr float kPostCentreZ = Pitch::kPostZ;
// Posts 0.12 m deep and 0.18 m across: centres 7.5 m apart, 7.32 m clear between them.
constexpr float kPostDepth = 0.12f;
constexpr float kPostWidth = 0.18f;
constexpr float kBarDiameter = 0.12f;
constexpr float kBarUnderside = Pitch::kCrossbarHeight;
constexpr float kBarCentre = kBarUnderside + kBarDiameter / 2;
// The net frame behind: a roof out to kTopDepth, then a sloping back down to the ground at
// kGroundDepth behind the goal line.
constexpr float kTopDepth = 1.0f;
constexpr float kGroundDepth = 2.0f;
constexpr float kFrameTubeRadius = 0.03f;
// The net's grid spacing, fine enough for a cloth to bulge.
constexpr float kNetCell = 0.4f;
// The moving net's spacing: finer than the ball, so a ball cannot slip between the cloth's
// points without touching one.
constexpr float kClothNetCell = 0.2f;
// Metres of net one texture tile covers.
constexpr float kNetTile = 1.0f;
}  // namespace goal

namespace board {
constexpr float kLength = 6;
constexpr float kHeight = 0.9f;
constexpr float kThickness = 0.08f;
constexpr float kLeanDegrees = 12;  // leaning back, away from the pitch
constexpr float kGap = 0.1f;
}  // namespace board

namespace stand {
constexpr float kRowDepth = 0.8f;
constexpr float kRowRise = 0.42f;
constexpr float kSeatDepth = 0.4f;
constexpr float kSeatHeight = 0.42f;
constexpr float kSeatPitch = 0.55f;  // one spectator's width along a row
constexpr float kAisleWidth = 1.2f;
}  // namespace stand

// Where the furniture stands around the pitch.
namespace ground {
constexpr float kSideBoards = pitch::kHalfWidth + 4;     // z of the touch-line boards
constexpr float kEndBoards = pitch::kHalfLength + 4.5f;  // x of the boards behind the goals
constexpr int kSideBoardCount = 8;                       // per panel, two panels a side
constexpr int kEndBoardCount = 6;
constexpr float kSideStandFront = pitch::kHalfWidth + pitch::kRunOffSide + 0.5f;
constexpr float kEndStandFront = pitch::kHalfLength + pitch::kRunOffEnd + 0.5f;
// The towers stand in the open corners between the stands.
constexpr float kFloodlightX = 70;
constexpr float kFloodlightZ = 50;
constexpr float kFloodlightHeight = 42;
}  // namespace ground

}  // namespace Meshes
