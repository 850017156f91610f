#pragma once
// Where a bot's swipe must end for its shot to reach a height on the goal line, as the shot
// reads a swipe (match/game_shot.cpp): the end, seen on the goal line's plane, sets the
// direction, and the swipe's rise against the ball's screen distance below the crossbar, times
// heightPerBar, sets the height.

#include <glm/vec2.hpp>

namespace engine {
class Camera;
}

// ball: the ball's screen point; onLine: the aimed point of the goal line and goalCentre the
// goal's middle, both as (x, z).
glm::vec2 SwipeEndForHeight(const engine::Camera& camera, glm::vec2 ball, glm::vec2 onLine,
                            glm::vec2 goalCentre, float height, float heightPerBar);
