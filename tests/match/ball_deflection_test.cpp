/*
 * Runs a table of shots through DeflectedBallVelocity and compares the resulting velocity with one
 * worked out by hand. A body standing still sends the ball off at a fixed angle to the defence
 * direction, while a moving one sends it back along its path with its own motion added. Still and
 * Moving build the inputs for these two kinds, and a case's text serves both as its test name and
 * in failure messages.
 */
#include "match/ball_deflection.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>

namespace {

// With 0.5 as the sine, (-kCos30, 0, 0.5) has length 1, so the factor after it in the table is the
// speed.
const float kCos30 = std::cos(glm::radians(30.0f));

struct DeflectionCase {
    const char* what;
    DeflectionInput in;
    glm::vec3 expected;
};
// GoogleTest finds this by argument type and prints the text instead of the struct's raw bytes.
void PrintTo(const DeflectionCase& c, std::ostream* os) {
    *os << c.what;
}

class Deflection : public ::testing::TestWithParam<DeflectionCase> {};

TEST_P(Deflection, SendsTheBallOffAtTheRuledDirectionAndSpeed) {
    const glm::vec3 v = DeflectedBallVelocity(GetParam().in);
    EXPECT_NEAR(v.x, GetParam().expected.x, 1e-4f) << GetParam().what;
    EXPECT_NEAR(v.y, GetParam().expected.y, 1e-4f) << GetParam().what;
    EXPECT_NEAR(v.z, GetParam().expected.z, 1e-4f) << GetParam().what;
}

// The direction is normalized so that speed alone sets how fast the ball arrives. In the table a
// fifth of it remains, held between 4 and 8: 25 gives 5, 5 gives 4 and 60 gives 8.
DeflectionInput Still(glm::vec3 ballDirection, float speed) {
    DeflectionInput in;
    in.ballDirection = glm::normalize(ballDirection);
    in.ballSpeed = speed;
    return in;
}

// The arriving speed is fixed at 30, so these cases leave at 6. The second part of move is along
// world z: {0, -1} adds -1 to z in the expected direction.
DeflectionInput Moving(glm::vec3 ballDirection, glm::vec2 move, glm::vec3 look) {
    DeflectionInput in = Still(ballDirection, 30);
    in.standsStill = false;
    in.moveDirection = move;
    in.lookDirection = look;
    return in;
}

// The defence direction is (-1, 0): from the goal towards the shooter.
INSTANTIATE_TEST_SUITE_P(
    BallDeflection, Deflection,
    ::testing::Values(
        // Still: a mirror at a fixed 30 degrees, keeping the side the ball was drifting to.
        DeflectionCase{"still, drifting to plus z", Still({1, 0.1f, 0.3f}, 25),
                       glm::vec3(-kCos30, 0, 0.5f) * 5.0f},
        DeflectionCase{"still, drifting to minus z", Still({1, 0, -0.3f}, 25),
                       glm::vec3(-kCos30, 0, -0.5f) * 5.0f},
        DeflectionCase{"still, straight on", Still({1, 0, 0}, 25),
                       glm::vec3(-kCos30, 0, -0.5f) * 5.0f},
        DeflectionCase{"still, a slow ball leaves at 4", Still({1, 0, 0.3f}, 5),
                       glm::vec3(-kCos30, 0, 0.5f) * 4.0f},
        DeflectionCase{"still, a fierce ball leaves at 8", Still({1, 0, 0.3f}, 60),
                       glm::vec3(-kCos30, 0, 0.5f) * 8.0f},
        // Moving: back along the ball's way, pushed along the body's own motion.
        DeflectionCase{"moving to plus z", Moving({1, 0, 0}, {0, 1}, {-1, 0, 0}),
                       glm::normalize(glm::vec3(-1, 0, 1)) * 6.0f},
        DeflectionCase{"moving, the ball rising", Moving({0.6f, 0.8f, 0}, {0, -1}, {-1, 0, 0}),
                       glm::normalize(glm::vec3(-0.6f, -0.8f, -1)) * 6.0f},
        DeflectionCase{"no motion to read: the facing", Moving({1, 0, 0}, {0, 0}, {-1, 0, 0}),
                       glm::vec3(-1, 0, 0) * 6.0f}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so other characters are
        // replaced; the texts must still differ afterwards, as names have to be unique.
        std::string name = info.param.what;
        for (char& c : name) {
            // The cast matters because isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

}  // namespace
