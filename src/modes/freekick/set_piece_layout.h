#pragma once
// Where the pieces of a set piece stand, from the ball's spot and the goal's landmarks alone:
// the wall and its side shift, the keeper on a free kick, the camera's glide behind the ball,
// and the two dribbling starts. Ground points are (x, z).

#include <array>

#include <glm/glm.hpp>

#include "data/pitch.h"
#include "match/direction_sets.h"

namespace SetPieceLayout {

inline constexpr float kWallDistance = 9.25f;
inline constexpr float kWallSpacing = 0.5f;
inline constexpr float kWallShift = 0.5f;

// The goal's three ground points the layout measures from.
struct GoalPosts {
    glm::vec2 center{Pitch::kGoalLineX, 0};
    glm::vec2 left{Pitch::kGoalLineX, -Pitch::kPostZ};
    glm::vec2 right{Pitch::kGoalLineX, Pitch::kPostZ};
};

// A tie counts as nearer the right post.
bool NearerLeftPost(glm::vec2 ball, const GoalPosts& goal);
glm::vec2 NearPost(glm::vec2 ball, const GoalPosts& goal);
glm::vec2 FarPost(glm::vec2 ball, const GoalPosts& goal);

struct Wall {
    glm::vec2 centre{0};
    // From the wall toward the ball: the way the defenders face.
    glm::vec2 direction{0};
    // Half a metre toward the near post's side, already added to the slots.
    glm::vec2 shift{0};
    std::array<glm::vec2, 3> slots{};
};

// Three men 9.25 m from the ball on the line to the middle of the near half of the goal.
Wall BuildWall(glm::vec2 ball, const GoalPosts& goal, const VectorData& shooter);

// In the middle of the goal, 0.3 m off its line.
glm::vec2 KeeperPenaltySpot(const GoalPosts& goal, glm::vec2 goalDirection);

// Between the goal's centre and the far post, 0.6 m out toward the ball, a quarter metre
// toward the ball's side.
glm::vec2 KeeperFreeKickSpot(glm::vec2 ball, const GoalPosts& goal, const VectorData& keeper);

// On the line from the goal's centre through the ball, distance metres beyond the ball.
glm::vec2 BehindBall(glm::vec2 ball, glm::vec2 goalCenter, float distance);

// The two dribbling starts either side of the area, 3.5 m ahead of its centre toward the pitch.
std::array<glm::vec2, 2> DribblingStarts(glm::vec2 areaCenter, glm::vec2 goalDirection,
                                         const VectorData& shooter);

// Two metres from the ball toward the pitch's long centre line, at the ball's height.
glm::vec3 DribblingHintSpot(glm::vec3 ball);

}  // namespace SetPieceLayout
