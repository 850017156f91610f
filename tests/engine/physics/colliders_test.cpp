/*
 * Checks how colliders act on a ball when game code moves, switches, scales or misconfigures them.
 * The tests build a scene with the fixture's Pitch, Ball and Box, change a transform, a field or a
 * body, and then call Step so that the physics takes the change up. The bounds test needs no step,
 * because it reads the pose straight from the collider.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log.h"
#include "physics_fixture.h"

namespace engine::test {
namespace {

using Colliders = PhysicsTest;

TEST_F(Colliders, AnAnimatedBoxPushesTheBallItMovesInto) {
    Pitch();
    const TestBall ball = Ball({0, settings.radius, 0});
    // A wall player's leg, moved by its animation at 3 m/s.
    Object* leg = &Box("leg", {-0.5f, 0.3f, 0}, {0.2f, 0.6f, 0.2f})->object();
    for (int i = 0; i < 20; ++i) {
        // One step moves the leg 3 * 0.02 = 0.06 m, so 20 steps carry its centre from -0.5 to 0.7,
        // past the ball's start. The leg has no Rigidbody, so the push has to come from its change
        // of pose.
        leg->transform().SetPosition(leg->transform().position() + glm::vec3(3 * kStep, 0, 0));
        Step();
    }
    EXPECT_GT(ball.body->velocity().x, 2.5f);
    EXPECT_GT(ball.position().x, leg->transform().position().x);
}

TEST_F(Colliders, AKinematicBodyMovedByMovePositionPushesAndItsObjectFollows) {
    const TestBall ball = Ball({0, 1, 0});
    ball.body->useGravity = false;
    Object* hand = scene.CreateObject("hand");
    hand->transform().SetPosition({-0.4f, 1, 0});
    hand->AddComponent<BoxCollider>()->size = {0.1f, 0.2f, 0.2f};
    auto* handBody = hand->AddComponent<Rigidbody>();
    handBody->isKinematic = true;
    for (int i = 1; i <= 10; ++i) {
        // 0.1 m in a step of 0.02 s is 5 m/s, and the last target is -0.4 + 1.0 = 0.6. From here
        // on nothing but the body moves the hand's transform.
        handBody->MovePosition({-0.4f + 0.1f * i, 1, 0});
        Step();
    }
    EXPECT_NEAR(hand->transform().position().x, 0.6f, 1e-5f);
    EXPECT_GT(ball.body->velocity().x, 4);
}

TEST_F(Colliders, ADisabledColliderLetsTheBallThroughUntilItIsEnabledAgain) {
    BoxCollider* wall = Box("wall", glm::vec3(0, 1, 0), {0.3f, 3, 8});
    struct Case {
        bool enabled;
        bool objectActive;
        bool passes;
    };
    for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{true, false, true},
                         Case{true, true, false}}) {
        wall->enabled = c.enabled;
        wall->object().SetActive(c.objectActive);
        const TestBall ball = Ball({-2, 1, 0}, {15, 0, 0});
        ball.body->useGravity = false;
        Step(30);
        EXPECT_EQ(ball.position().x > 2, c.passes)
            << "enabled " << c.enabled << ", active " << c.objectActive;
        // Takes this ball out of the way of the next case's shot.
        ball.object->SetActive(false);
    }
}

TEST_F(Colliders, BoundsFollowTheObjectPoseAndScale) {
    BoxCollider* box = Box("box", {1, 2, 3}, {2, 1, 0.5f});
    box->center = {0, 0.5f, 0};
    box->transform().SetLocalScale({2, 2, 2});
    // The half size {1, 0.5, 0.25} and the centre offset both double, so the world centre is {1,
    // 3, 3} and the half extents are {2, 1, 0.5}: min.x is 1 - 2 = -1 and max.y is 3 + 1 = 4.
    const Bounds bounds = box->bounds();
    EXPECT_NEAR(bounds.min.x, -1, 1e-4f);
    EXPECT_NEAR(bounds.max.y, 4, 1e-4f);
    EXPECT_NEAR(bounds.max.z, 3.5f, 1e-4f);

    // A quarter turn swaps the half extents in x and z: max.x is 1 + 0.5 and max.z is 3 + 2.
    box->transform().SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(box->bounds().max.x, 1.5f, 1e-4f);
    EXPECT_NEAR(box->bounds().max.z, 5, 1e-4f);
}

TEST_F(Colliders, BadValuesAreRefusedWithALogLine) {
    log::Capture capture;
    Pitch();
    const TestBall ball = Ball({0, 1, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ball.body->SetVelocity({nan, 0, 0});
    ball.body->AddForce({0, nan, 0});
    ball.body->mass = 0;
    // The mass is a plain field, so a bad value is met during the step; five steps with the same
    // value may log it once.
    Step(5);
    ball.body->mass = nan;
    Step(5);
    EXPECT_EQ(capture.Count("non-finite"), 2);
    EXPECT_EQ(capture.Count("mass"), 2) << "once for each refused value";
    EXPECT_FALSE(glm::any(glm::isnan(ball.position())));
    EXPECT_LT(ball.position().y, 1) << "still falling with its last good mass";

    const TestBall flat = Ball({3, 1, 0});
    flat.collider->radius = 0;
    Step(10);
    EXPECT_EQ(capture.Count("no valid size"), 1);
    EXPECT_EQ(flat.position().y, 1) << "a ball without a shape is left out and stays put";
}

}  // namespace
}  // namespace engine::test
