/*
 * Steps a ball through the physics world and checks how it bounces, rolls, slows in the air and
 * repeats itself. The expectations read radius and drag from settings, but the bounce and rolling
 * figures are fixed numbers and must be revisited if those properties change. Tolerances leave
 * room for the stepping, except in the replay test, which wants exact equality.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

namespace engine::test {
namespace {

using BallMotion = PhysicsTest;

TEST_F(BallMotion, DroppedBallBouncesLowerEachTimeAndComesToRest) {
    Pitch();
    const TestBall ball = Ball({0, 2, 0});
    std::vector<float> peaks;
    float last = 2;
    bool rising = false;
    for (int i = 0; i < 400; ++i) {
        Step();
        const float y = ball.position().y;
        // A peak is the height before the first step down after a rise. The drop itself starts
        // with rising false, so the starting height is not counted.
        if (rising && y < last) peaks.push_back(last);
        rising = y > last;
        last = y;
    }
    // Stops here if there are too few peaks, since peaks[0] is read next.
    ASSERT_GE(peaks.size(), 2u);
    // 0.6 of the impact speed: the first bounce rises to about 0.36 of the 1.87 m fall.
    EXPECT_NEAR(peaks[0] - settings.radius, 0.36f * (2 - settings.radius), 0.1f);
    // Rebound height goes with the square of speed, hence 0.6 * 0.6 = 0.36 above. Later peaks only
    // have to shrink.
    for (size_t i = 1; i < peaks.size(); ++i) EXPECT_LT(peaks[i], peaks[i - 1]);
    EXPECT_NEAR(ball.position().y, settings.radius, 0.005f);
    EXPECT_LT(glm::length(ball.body->velocity()), 0.01f);
}

TEST_F(BallMotion, RollingBallSlowsAndStops) {
    Pitch();
    struct Case {
        float speed;
        float minDistance;
        float maxDistance;
    };
    // Rolling resistance of 0.12 g alone would stop a 5 m/s ball after 10.6 m; air drag
    // shortens that, the more the faster.
    for (const Case c : {Case{2, 1.2f, 2.0f}, Case{5, 6.5f, 10}, Case{10, 18, 32}}) {
        // Starts with its centre one radius up, already touching the pitch. The spin of -speed /
        // radius about z cancels the forward speed at the contact point.
        const TestBall ball = Ball({0, settings.radius, 0}, {c.speed, 0, 0});
        // Already rolling, no slip.
        ball.body->SetAngularVelocity({0, 0, -c.speed / settings.radius});
        float distance = 0;
        int steps = 0;
        // The step limit turns a ball that never stops into a failed check instead of an endless
        // loop.
        for (; steps < 2000 && glm::length(ball.body->velocity()) > 0.01f; ++steps) {
            Step();
            distance = ball.position().x;
            ASSERT_NEAR(ball.position().y, settings.radius, 0.01f) << "the ball hopped";
        }
        EXPECT_LT(steps, 2000) << c.speed << " m/s never stopped";
        EXPECT_GT(distance, c.minDistance) << c.speed << " m/s";
        // Without drag 10 m/s would roll four times as far as 5 m/s, about 42 m, so the limit of
        // 32 holds only if drag acts.
        EXPECT_LT(distance, c.maxDistance) << c.speed << " m/s";
        // Out of the world for the next case.
        ball.object->SetActive(false);
    }
}

TEST_F(BallMotion, AirDragGrowsWithTheSquareOfSpeed) {
    const TestBall ball = Ball({0, 5, 0}, {30, 0, 0});
    // With no gravity and no pitch, drag is left to change the speed along x. The 50 steps make up
    // the 1.0 s in the formula.
    ball.body->useGravity = false;
    Step(50);
    // dv/dt = -k v²: v = v0 / (1 + k v0 t).
    const float expected = 30 / (1 + settings.airDrag * 30 * 1.0f);
    EXPECT_NEAR(ball.body->velocity().x, expected, 0.2f);
}

TEST_F(BallMotion, TheSameRunTwiceEndsBitForBitTheSame) {
    auto run = [this] {
        // Each run builds its own scene, which ends with the lambda, but both use the same physics
        // world. Anything left in it by the first run could change the second.
        Scene other("replay");
        Object* ground = other.CreateObject("Terrain");
        ground->AddComponent<PlaneCollider>()->material = settings.grass;
        Object* ballObject = other.CreateObject("ball");
        ballObject->transform().SetPosition({0, 1, 0});
        auto* collider = ballObject->AddComponent<SphereCollider>();
        auto* body = ballObject->AddComponent<Rigidbody>();
        settings.ApplyTo(*body, *collider);
        body->SetVelocity({12, 6, 3});
        body->SetAngularVelocity({1, 20, 3});
        Object* post = other.CreateObject("post");
        post->transform().SetPosition({6, 1.2f, 1.5f});
        post->AddComponent<BoxCollider>()->size = {0.12f, 2.44f, 0.12f};
        for (int i = 0; i < 300; ++i) {
            physics.Step(kStep);
            // Takes the events out after every step so that they do not pile up or carry over into
            // the next run.
            physics.TakeEvents();
        }
        return ballObject->transform().position();
    };
    const glm::vec3 first = run();
    const glm::vec3 second = run();
    // No tolerance on purpose: the smallest rounding difference counts as a failure.
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace engine::test
