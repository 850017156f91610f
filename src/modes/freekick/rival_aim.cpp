/*
 * Turns random whole-number draws into the end points of the computer's shots. For each kind of
 * shot a range is chosen by difficulty, a draw is taken from it, and a separate function converts
 * the draw, in tenths of a metre, into a point at the goal. Those conversions take no random
 * numbers themselves, so a given draw gives the same point each time.
 */
#include "modes/freekick/rival_aim.h"

#include <cmath>

#include "match/geom.h"

namespace RivalAim {

namespace {

constexpr float kCorridorWidth = 2;

}  // namespace

// The upper bound is exclusive, hence the + 1: a maximum of 30.7 gives 27, 28, 29 or 30, so the
// draw never passes the maximum.
float DrawShotSpeed(float maxShotSpeed) {
    const int top = int(std::floor(maxShotSpeed));
    return float(Geom::Randomize(top - 3, top + 1));
}

FreeKickRange FreeKickRangeFor(GameLevel level) {
    if (level == GameLevel::hard) return {3.0f, 0.25f, 16, 8};
    return {3.5f, 0.5f, 21, 16};
}

FreeKickDraw DrawFreeKick(GameLevel level) {
    const FreeKickRange range = FreeKickRangeFor(level);
    return {Geom::Randomize(1, range.aEnd), Geom::Randomize(1, range.bEnd)};
}

// The goal's right post lies on the shooter's left, so shooter.left leads outward there and
// shooter.right inward. On hard, a = 15 and b = 7 start 0.25 m outside the post and end 1.25 m
// inside it, at 3.0 - 0.7 = 2.3 m high. Equal distances pick the left corner.
glm::vec3 FreeKickEnd(GameLevel level, glm::vec2 keeper, const SetPieceLayout::GoalPosts& goal,
                      const VectorData& shooter, FreeKickDraw draw) {
    const FreeKickRange range = FreeKickRangeFor(level);
    const glm::vec3 rightCorner = Geom::V3(goal.right + shooter.left * range.outside, range.height);
    const glm::vec3 leftCorner = Geom::V3(goal.left + shooter.right * range.outside, range.height);
    const glm::vec3 down(0, -draw.b / 10.0f, 0);
    if (glm::distance(keeper, Geom::V2(rightCorner)) > glm::distance(keeper, Geom::V2(leftCorner)))
        return rightCorner + Geom::V3(shooter.right * (draw.a / 10.0f), 0) + down;
    return leftCorner + Geom::V3(shooter.left * (draw.a / 10.0f), 0) + down;
}

PenaltyRange PenaltyRangeFor(GameLevel level) {
    if (level == GameLevel::hard) return {41, 27};
    return {48, 35};
}

PenaltyDraw DrawPenalty(GameLevel level) {
    const PenaltyRange range = PenaltyRangeFor(level);
    PenaltyDraw draw;
    draw.toLeft = Geom::Randomize(0, 2) == 1;
    draw.b = Geom::Randomize(1, range.bEnd);
    draw.c = Geom::Randomize(1, range.cEnd);
    return draw;
}

// A negative distance moves away from the left post, so one call serves both sides: b = 25 without
// toLeft ends 2.5 m from the centre toward the right post.
glm::vec3 PenaltyEnd(const SetPieceLayout::GoalPosts& goal, PenaltyDraw draw) {
    const float side = draw.toLeft ? 1.0f : -1.0f;
    return Geom::V3(Geom::MovePoint(goal.center, goal.left, side * draw.b / 10.0f), draw.c / 10.0f);
}

DribbleRange DribbleRangeFor(GameLevel level) {
    if (level == GameLevel::hard) return {-4, 8, 34};
    return {-6, 10, 40};
}

DribbleDraw DrawDribble(GameLevel level) {
    const DribbleRange range = DribbleRangeFor(level);
    return {Geom::Randomize(range.aBegin, range.aEnd), Geom::Randomize(2, range.bEnd)};
}

// Both corners share one draw, so they mirror each other at the same height: a = -4 puts each
// point 0.4 m outside its post, a = 7 puts it 0.7 m inside.
DribbleTargets DribbleEnds(glm::vec2 ball, const SetPieceLayout::GoalPosts& goal,
                           DribbleDraw draw) {
    const glm::vec2 nearPost = SetPieceLayout::NearPost(ball, goal);
    const glm::vec2 farPost = SetPieceLayout::FarPost(ball, goal);
    const float inward = draw.a / 10.0f;
    const float height = draw.b / 10.0f;
    return {Geom::V3(Geom::MovePoint(nearPost, farPost, inward), height),
            Geom::V3(Geom::MovePoint(farPost, nearPost, inward), height)};
}

bool NearCornerOpen(glm::vec2 ball, glm::vec2 defender, const SetPieceLayout::GoalPosts& goal) {
    return !Geom::PointInRegion(defender, ball, SetPieceLayout::NearPost(ball, goal),
                                kCorridorWidth);
}

}  // namespace RivalAim
