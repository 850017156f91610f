#pragma once
// Where the computer aims, by difficulty: the draws of each kind of shot and the end point
// they give. The draws are separate so the extremes can be checked; Draw* take them from the
// shared random source.

#include <glm/glm.hpp>

#include "core/settings.h"
#include "match/direction_sets.h"
#include "modes/freekick/set_piece_layout.h"

namespace RivalAim {

// A whole speed in [floor(max) - 3, floor(max) + 1).
float DrawShotSpeed(float maxShotSpeed);

// Free kick: a tenths inward from a point just outside the post, b tenths down from the top.
struct FreeKickDraw {
    int a = 1;
    int b = 1;
};
struct FreeKickRange {
    float height;   // of the aim before it is lowered
    float outside;  // how far outside the post the aim starts
    int aEnd;       // a in [1, aEnd)
    int bEnd;       // b in [1, bEnd)
};
FreeKickRange FreeKickRangeFor(GameLevel level);
FreeKickDraw DrawFreeKick(GameLevel level);
// Into the corner farther from the keeper.
glm::vec3 FreeKickEnd(GameLevel level, glm::vec2 keeper, const SetPieceLayout::GoalPosts& goal,
                      const VectorData& shooter, FreeKickDraw draw);

// Penalty: toward the left post when toLeft, b tenths from the centre, c tenths high.
struct PenaltyDraw {
    bool toLeft = false;
    int b = 1;
    int c = 1;
};
struct PenaltyRange {
    int bEnd;  // b in [1, bEnd)
    int cEnd;  // c in [1, cEnd)
};
PenaltyRange PenaltyRangeFor(GameLevel level);
PenaltyDraw DrawPenalty(GameLevel level);
glm::vec3 PenaltyEnd(const SetPieceLayout::GoalPosts& goal, PenaltyDraw draw);

// After a dribble: a tenths in from each post (negative: outside), b tenths high.
struct DribbleDraw {
    int a = 0;
    int b = 2;
};
struct DribbleRange {
    int aBegin, aEnd;  // a in [aBegin, aEnd)
    int bEnd;          // b in [2, bEnd)
};
DribbleRange DribbleRangeFor(GameLevel level);
DribbleDraw DrawDribble(GameLevel level);
struct DribbleTargets {
    glm::vec3 nearCorner{0};
    glm::vec3 farCorner{0};
};
DribbleTargets DribbleEnds(glm::vec2 ball, const SetPieceLayout::GoalPosts& goal, DribbleDraw draw);
// The defender keeps out of the 2 m wide corridor from the ball to the near post. The corner
// is judged, not the aim drawn for it: judging each draw would pass the ones that go wide of
// the post, since they run farther from a defender shadowing the ball.
bool NearCornerOpen(glm::vec2 ball, glm::vec2 defender, const SetPieceLayout::GoalPosts& goal);

}  // namespace RivalAim
