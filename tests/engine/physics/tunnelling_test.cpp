/*
 * Shoots fast balls at thin solid obstacles and checks that none gets through and that a post
 * returns most of the speed. The ball is stepped one step at a time, and SegmentHitsBox tests the
 * straight line between the two positions, because the positions alone could lie on either side of
 * an obstacle and show nothing. A second check on the velocity makes sure that the ball was turned
 * aside.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "physics_fixture.h"

namespace engine::test {
namespace {

// Whether the segment from a to b passes through the axis-aligned box (slab test).
bool SegmentHitsBox(const glm::vec3& a, const glm::vec3& b, const glm::vec3& min,
                    const glm::vec3& max) {
    // The part of the segment still inside the slabs seen so far, as fractions of the way from a
    // to b; 0 to 1 is the whole segment.
    float enter = 0;
    float leave = 1;
    const glm::vec3 d = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        // Almost parallel to this pair of faces: dividing by d would blow up. The segment is
        // either outside the slab for its whole length, or this axis sets no limit.
        if (std::abs(d[axis]) < 1e-9f) {
            if (a[axis] < min[axis] || a[axis] > max[axis]) return false;
            continue;
        }
        float t0 = (min[axis] - a[axis]) / d[axis];
        float t1 = (max[axis] - a[axis]) / d[axis];
        // When the segment runs towards smaller values it meets the max face first, so the two are
        // put in order.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // From -1 to 1 against a slab of -0.1 to 0.1, enter is 0.45 and leave 0.55: a hit.
        // Stopping at -0.5 instead gives an enter of 1.8 against a leave of 1: a miss.
        if (enter > leave) return false;
    }
    return true;
}

struct Obstacle {
    const char* name;
    glm::vec3 size;
};

using Tunnelling = PhysicsTest;

// Every step's path of the ball's centre must stay out of the obstacle grown by the radius
// less a small allowance for the sweep's inner sphere and contact depth.
TEST_F(Tunnelling, FastBallNeverPassesThroughThinObstacles) {
    const Obstacle obstacles[] = {
        {"post", {0.12f, 2.44f, 0.12f}},
        {"hand", {0.1f, 0.25f, 0.2f}},
        {"net back", {0.02f, 3, 8}},
    };
    const float angles[] = {0, 30, 60};
    const float speeds[] = {10, 20, 30, 40};
    const float reach = settings.radius - 0.05f;
    for (const Obstacle& obstacle : obstacles) {
        BoxCollider* box = Box(obstacle.name, glm::vec3(0), obstacle.size, settings.post);
        // The boxes are centred on the origin, so -half and half are their corners.
        const glm::vec3 half = obstacle.size * 0.5f;
        for (const float angle : angles) {
            for (const float speed : speeds) {
                const float a = glm::radians(angle);
                const glm::vec3 direction(std::cos(a), 0, std::sin(a));
                const std::string label = std::string(obstacle.name) + " at " +
                                          std::to_string(angle) + " deg, " + std::to_string(speed) +
                                          " m/s";
                const TestBall ball = Ball(-direction * 2.5f, direction * speed);
                ball.body->useGravity = false;
                // Carried from step to step so that the segments join up and leave no gap in the
                // path.
                glm::vec3 previous = ball.position();
                for (int i = 0; i < 25; ++i) {
                    Step();
                    const glm::vec3 now = ball.position();
                    // An assert, so the first step that goes through ends the test with its place
                    // in the message.
                    ASSERT_FALSE(SegmentHitsBox(previous, now, -half - reach, half + reach))
                        << label << ": step " << i << " from " << previous.x << ", " << previous.z
                        << " to " << now.x << ", " << now.z;
                    previous = now;
                }
                // The velocity is measured along the shot: a ball that went through would keep
                // most of its speed in that direction.
                EXPECT_LT(glm::dot(ball.body->velocity(), direction), 0.5f * speed)
                    << label << ": not deflected";
                ball.object->SetActive(false);
            }
        }
        // The next obstacle takes the same place at the origin, so this one has to go.
        box->enabled = false;
    }
}

TEST_F(Tunnelling, PostsBounceAFastBallBackWithMostOfItsSpeed) {
    Box("collider02", glm::vec3(0), {0.12f, 2.44f, 0.12f}, settings.post);
    const TestBall ball = Ball({-2.5f, 0, 0}, {30, 0, 0});
    ball.body->useGravity = false;
    Step(25);
    // 0.7 of the speed in, less what the air takes on the way.
    EXPECT_NEAR(ball.body->velocity().x, -0.7f * 30, 3.0f);
}

}  // namespace
}  // namespace engine::test
