/*
 * Checks the enter events that components hear when bodies touch solid colliders or triggers, with
 * the physics run by the engine loop and not stepped by hand. Build loads a scene with a ball that
 * carries a Listener, and a test's own callback adds the ground, posts or targets, often with a
 * Listener of their own. RunFrames then lets the loop deliver the events, and the test compares
 * what the two sides recorded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../engine_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/plane_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "match/ball_physics.h"

namespace engine::test {
namespace {

// Notes what it hears and, on its own body, the velocity the contact left.
class Listener : public Component {
  public:
    std::vector<Collision> collisions;
    std::vector<glm::vec3> velocities;
    std::vector<TriggerHit> triggers;
    // Applied to the body's speed in the handler, as the ball's speed caps do.
    float speedCap = 0;

  protected:
    void OnCollisionEnter(const Collision& collision) override {
        collisions.push_back(collision);
        Rigidbody* body = GetComponent<Rigidbody>();
        // Ground and posts have no Rigidbody, so their listeners fill collisions but leave
        // velocities empty.
        if (!body) return;
        // Recorded before the cap below, so the tests can see the rebound as the physics left it.
        velocities.push_back(body->velocity());
        const float speed = glm::length(body->velocity());
        if (speedCap > 0 && speed > speedCap) {
            // Scaling the whole vector keeps the direction: 20 m/s under a cap of 10 is multiplied
            // by 0.5. A cap of 0 means no cap, so the division is reached only with a speed above
            // zero.
            body->SetVelocity(body->velocity() * (speedCap / speed));
        }
    }
    void OnTriggerEnter(const TriggerHit& hit) override { triggers.push_back(hit); }
};

class ContactEvents : public LoopTest {
  protected:
    // The loop gets a pointer to the fixture's own physics, so this object is the one that runs
    // during RunFrames.
    ContactEvents() { loop->SetPhysics(&physics); }

    // Builds the scene: a ball at the position with the velocity, plus whatever extra adds.
    void Build(const glm::vec3& position, const glm::vec3& velocity, bool gravity,
               std::function<void(Scene&)> extra) {
        // The parameters are captured by value, so the builder does not lean on Build's arguments
        // when it runs. The callback may still hold references to a test's locals, which must
        // outlive the loading.
        LoadBuilt("contacts", [=, this](Scene& s) {
            ball = s.CreateObject("ball");
            ball->transform().SetPosition(position);
            auto* collider = ball->AddComponent<SphereCollider>();
            body = ball->AddComponent<Rigidbody>();
            BallPhysics().ApplyTo(*body, *collider);
            // Gravity and velocity are set after ApplyTo, so the test's choice has the last word
            // over the ball's settings.
            body->useGravity = gravity;
            body->SetVelocity(velocity);
            ballEars = ball->AddComponent<Listener>();
            // Runs last, so the callback can already use ball, body and ballEars, as the post test
            // does to set the speed cap.
            extra(s);
        });
    }

    // Adds a box without a Rigidbody, solid or trigger, and returns the listener on it so that the
    // test can read the other side of a contact.
    Listener* Listening(Scene& s, const std::string& name, const glm::vec3& position,
                        const glm::vec3& size, bool trigger) {
        Object* object = s.CreateObject(name);
        object->transform().SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        box->material = BallPhysics().post;
        return object->AddComponent<Listener>();
    }

    Physics physics;
    Object* ball = nullptr;
    Rigidbody* body = nullptr;
    Listener* ballEars = nullptr;
};

TEST_F(ContactEvents, EachBounceIsOneEntryForBothWithTheReboundReadable) {
    Listener* groundEars = nullptr;
    Build({0, 1.5f, 0}, glm::vec3(0), true, [&](Scene& s) {
        Object* ground = s.CreateObject("Terrain");
        ground->AddComponent<PlaneCollider>()->material = BallPhysics().grass;
        groundEars = ground->AddComponent<Listener>();
    });
    RunFrames(300);
    const size_t bounces = ballEars->collisions.size();
    ASSERT_GE(bounces, 2u);
    // The upper bound catches a ball that rolls or rests on the ground and is reported as entering
    // again and again.
    EXPECT_LT(bounces, 15u);
    EXPECT_EQ(groundEars->collisions.size(), bounces);
    for (const Collision& c : ballEars->collisions) {
        EXPECT_EQ(c.otherName, "Terrain");
        EXPECT_NEAR(c.normal.y, 1, 1e-3f);
        // The relative velocity is the other's minus one's own: a still ground minus a ball
        // falling at -5 gives +5.
        EXPECT_GT(c.relativeVelocity.y, 0) << "the ground comes up at the falling ball";
    }
    // The ground hears the same contact mirrored: the ball is the other object and the normal
    // points down.
    EXPECT_EQ(groundEars->collisions[0].other, ball);
    EXPECT_EQ(groundEars->collisions[0].otherName, "ball");
    EXPECT_NEAR(groundEars->collisions[0].normal.y, -1, 1e-3f);
    EXPECT_GT(ballEars->velocities[0].y, 1) << "the handler reads the rebound";

    // At rest on the grass: touching, but no more entries.
    RunFrames(100);
    EXPECT_EQ(ballEars->collisions.size(), bounces);
}

TEST_F(ContactEvents, AShotOffThePostIsOneEntryAndItsHandlerCanCapTheSpeed) {
    Listener* postEars = nullptr;
    Build({-3, 1, 0}, {30, 0, 0}, false, [&](Scene& s) {
        postEars = Listening(s, "collider02", {0, 1, 0}, {0.12f, 2.44f, 0.12f}, false);
        ballEars->speedCap = 10;
    });
    RunFrames(40);
    ASSERT_EQ(ballEars->collisions.size(), 1u);
    ASSERT_EQ(postEars->collisions.size(), 1u);
    const Collision& hit = ballEars->collisions[0];
    EXPECT_EQ(hit.otherName, "collider02");
    EXPECT_GT(glm::dot(ballEars->velocities[0], hit.normal), 0) << "leaving the post";
    // The listener noted this speed before it applied the cap of 10, so more than 15 m/s back is
    // expected here, while the body itself ends below 10.
    EXPECT_LT(ballEars->velocities[0].x, -15);
    // The post comes at the ball at its speed of impact: 30 m/s less the air's share.
    EXPECT_NEAR(hit.relativeVelocity.x, -28.5f, 1);
    // The post is 0.12 thick and centred on 0, so the ball meets its near face at x = -0.06.
    EXPECT_NEAR(hit.point.x, -0.06f, 0.03f);
    const float speed = glm::length(body->velocity());
    EXPECT_LE(speed, 10);
    EXPECT_GT(speed, 8) << "only the air slows it after the cap";
    EXPECT_LT(ball->transform().position().x, -5);
}

TEST_F(ContactEvents, ATriggerIsEnteredOnceAndDoesNotDeflect) {
    Listener* targetEars = nullptr;
    Build({-3, 1, 0}, {20, 0, 0}, false, [&](Scene& s) {
        targetEars = Listening(s, "target", {0, 1, 0}, {0.5f, 1, 1}, true);
    });
    RunFrames(30);
    ASSERT_EQ(ballEars->triggers.size(), 1u);
    EXPECT_EQ(ballEars->triggers[0].otherName, "target");
    ASSERT_EQ(targetEars->triggers.size(), 1u);
    EXPECT_EQ(targetEars->triggers[0].other, ball);
    EXPECT_TRUE(ballEars->collisions.empty());
    EXPECT_GT(ball->transform().position().x, 5);
    // The air may slow the ball along x, so a deflection is looked for in y and z, which began at
    // zero.
    EXPECT_NEAR(body->velocity().y, 0, 1e-4f);
    EXPECT_NEAR(body->velocity().z, 0, 1e-4f);
}

TEST_F(ContactEvents, AThinTargetPassedWithinOneStepIsEnteredOnce) {
    Listener* targetEars = nullptr;
    // The target is 2 cm thick and the ball covers 3 cm in a millisecond, so looking for overlaps
    // just at the ends of steps could miss it.
    Build({-3, 1, 0}, {30, 0, 0}, false, [&](Scene& s) {
        targetEars = Listening(s, "target", {0, 1, 0}, {0.02f, 1, 1}, true);
    });
    RunFrames(30);
    ASSERT_EQ(ballEars->triggers.size(), 1u);
    EXPECT_EQ(ballEars->triggers[0].otherName, "target");
    ASSERT_EQ(targetEars->triggers.size(), 1u);
    EXPECT_EQ(targetEars->triggers[0].other, ball);
    EXPECT_GT(ball->transform().position().x, 5);
}

TEST_F(ContactEvents, ADisabledListenerHearsNothingButTheOtherSideDoes) {
    Listener* postEars = nullptr;
    Build({-3, 1, 0}, {20, 0, 0}, false, [&](Scene& s) {
        postEars = Listening(s, "collider05", {0, 1, 0}, {0.12f, 2.44f, 0.12f}, false);
        // Switches off the listener alone; the post's collider stays on, so the ball still bounces
        // and hears it.
        postEars->enabled = false;
    });
    RunFrames(30);
    EXPECT_TRUE(postEars->collisions.empty());
    EXPECT_EQ(ballEars->collisions.size(), 1u);
}

// Sets its object's scale at every fixed step, as animated bones give it.
class Rescaler : public Component {
  public:
    std::vector<glm::vec3> scales;

  protected:
    void FixedUpdate() override {
        // With an empty list the scale is left alone, which lets the ball settle first, and the
        // modulo below never divides by zero.
        if (scales.empty()) return;
        // Cycles through the list; a list of one entry holds that scale at every step.
        transform().SetLocalScale(scales[_step++ % scales.size()]);
    }

  private:
    size_t _step = 0;
};

TEST_F(ContactEvents, AScaleThatMovesInItsLastBitsKeepsTheTouchAndARealOneReshapes) {
    Rescaler* rescaler = nullptr;
    Build({0, 0.5f, 0}, glm::vec3(0), true, [&](Scene& s) {
        Object* floor = s.CreateObject("floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        // One metre thick and centred at -0.5, so the top of the floor lies at y = 0.
        floor->AddComponent<BoxCollider>()->size = {10, 1, 10};
        rescaler = floor->AddComponent<Rescaler>();
    });
    RunFrames(150);
    const size_t settled = ballEars->collisions.size();
    ASSERT_GE(settled, 1u);
    const float restingHeight = ball->transform().position().y;

    // The next float after 1, about 1.00000012. If such a change rebuilt the shape, the touch
    // could end and begin again, and the ball would hear another entry.
    const float above = std::nextafter(1.0f, 2.0f);
    rescaler->scales = {glm::vec3(1), glm::vec3(above, 1, above), glm::vec3(1, above, 1)};
    RunFrames(50);
    EXPECT_EQ(ballEars->collisions.size(), settled) << "still the same touch";
    EXPECT_NEAR(ball->transform().position().y, restingHeight, 1e-4f);

    // Twice as thick: the top rises by half a metre and lifts the ball.
    rescaler->scales = {glm::vec3(1, 2, 1)};
    RunFrames(50);
    // The thickness grows from 1 to 2 around the centre at -0.5, so the top moves from 0 to 0.5
    // and the resting ball goes up with it.
    EXPECT_NEAR(ball->transform().position().y, restingHeight + 0.5f, 0.02f);
}

}  // namespace
}  // namespace engine::test
