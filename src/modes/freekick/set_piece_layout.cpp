/*
 * Computes where players and camera stand from the points passed in, keeping no state. The wall
 * and the free-kick keeper both rest on the same choice of nearer post, so the wall covers the
 * near half of the goal while the keeper takes the far half.
 */
#include "modes/freekick/set_piece_layout.h"

#include "match/geom.h"

namespace SetPieceLayout {

bool NearerLeftPost(glm::vec2 ball, const GoalPosts& goal) {
    return glm::distance(ball, goal.left) < glm::distance(ball, goal.right);
}

glm::vec2 NearPost(glm::vec2 ball, const GoalPosts& goal) {
    return NearerLeftPost(ball, goal) ? goal.left : goal.right;
}

glm::vec2 FarPost(glm::vec2 ball, const GoalPosts& goal) {
    return NearerLeftPost(ball, goal) ? goal.right : goal.left;
}

Wall BuildWall(glm::vec2 ball, const GoalPosts& goal, const VectorData& shooter) {
    Wall wall;
    const glm::vec2 nearHalf = (goal.center + NearPost(ball, goal)) * 0.5f;
    wall.centre = Geom::MovePoint(ball, nearHalf, kWallDistance);
    wall.direction = Geom::Normalize(ball - wall.centre);
    const glm::vec2 across = Geom::RotateDirection(wall.direction, 90);
    // The goal's left post lies on the shooter's right, so this shift leads toward the near post.
    // Centre and direction are worked out before it and stay unshifted; only the slots carry it.
    wall.shift = (NearerLeftPost(ball, goal) ? shooter.right : shooter.left) * kWallShift;
    wall.slots = {wall.centre + wall.shift, wall.centre + across * kWallSpacing + wall.shift,
                  wall.centre - across * kWallSpacing + wall.shift};
    return wall;
}

glm::vec2 KeeperPenaltySpot(const GoalPosts& goal, glm::vec2 goalDirection) {
    return goal.center + goalDirection * 0.3f;
}

glm::vec2 KeeperFreeKickSpot(glm::vec2 ball, const GoalPosts& goal, const VectorData& keeper) {
    const glm::vec2 farHalf = (goal.center + FarPost(ball, goal)) * 0.5f;
    // The keeper faces the pitch, so his left is the left post's side, the reverse of the
    // shooter's.
    const glm::vec2 side = NearerLeftPost(ball, goal) ? keeper.left : keeper.right;
    return Geom::MovePoint(farHalf, ball, 0.6f) + side * 0.25f;
}

glm::vec2 BehindBall(glm::vec2 ball, glm::vec2 goalCenter, float distance) {
    // The negative distance moves away from the goal's centre instead of toward it.
    return Geom::MovePoint(ball, goalCenter, -distance);
}

std::array<glm::vec2, 2> DribblingStarts(glm::vec2 areaCenter, glm::vec2 goalDirection,
                                         const VectorData& shooter) {
    const glm::vec2 base = areaCenter + goalDirection * 3.5f;
    return {base + shooter.left * 5.5f, base + shooter.right * 5.5f};
}

glm::vec3 DribblingHintSpot(glm::vec3 ball) {
    // The target keeps the ball's x and height, so only z changes: a ball at z = 5 gives a spot at
    // z = 3.
    return Geom::MovePoint(ball, glm::vec3(ball.x, ball.y, 0), 2);
}

}  // namespace SetPieceLayout
