#pragma once
// Where a wall player or the dribbling defender sends a ball that hits his body, and how fast.
// A body standing still bounces it off at a fixed 30 degrees from the defence direction, as a
// mirror would; a moving one pushes it back along his own motion.

#include <glm/glm.hpp>

struct DeflectionInput {
    glm::vec2 defenceDirection{-1, 0};
    glm::vec3 ballDirection{0};  // unit, the way the ball travels
    float ballSpeed = 0;
    bool standsStill = true;
    // The body's ground motion (the motor's or the animation's); zero falls back to lookDirection.
    glm::vec2 moveDirection{0};
    glm::vec3 lookDirection{0};
};

constexpr float kDeflectionAngle = 30;
constexpr float kDeflectionSpeedRatio = 0.2f;
constexpr float kMinDeflectionSpeed = 4;
constexpr float kMaxDeflectionSpeed = 8;

// The ball's new velocity.
glm::vec3 DeflectedBallVelocity(const DeflectionInput& in);
