/*
 * Checks that a moving body enters a trigger once, however its steps fall around it, and that
 * solid contacts still work beside that. The tests place triggers with Trigger, shoot a ball or a
 * box through them and call Step, which fills the fixture's event list. Entries and Collisions
 * then pick out what one receiver heard. Tests that shoot repeatedly in one scene clear the events
 * before each shot and switch off the old ball afterwards, or the counts would mix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace engine::test {
namespace {

class TriggerSweeps : public PhysicsTest {
  protected:
    BoxCollider* Trigger(const std::string& name, const glm::vec3& position,
                         const glm::vec3& size) {
        BoxCollider* box = Box(name, position, size);
        box->isTrigger = true;
        return box;
    }

    // The names of the triggers the receiver heard, in order.
    std::vector<std::string> Entries(const Object* receiver) const {
        std::vector<std::string> names;
        for (const ContactEvent& event : events) {
            // Null when the event holds a Collision, so solid contacts are left out.
            const auto* hit = std::get_if<TriggerHit>(&event.hit);
            if (hit && event.receiver == receiver) names.push_back(hit->otherName);
        }
        return names;
    }

    size_t Collisions(const Object* receiver) const {
        size_t count = 0;
        for (const ContactEvent& event : events) {
            // The comparison and the type check give a bool, which adds 0 or 1 to the count.
            count += event.receiver == receiver && std::holds_alternative<Collision>(event.hit);
        }
        return count;
    }
};

TEST_F(TriggerSweeps, AFastBallEntersAThinTriggerExactlyOnce) {
    // At 40 m/s a step of 0.02 s covers 0.8 m, forty times the thinnest trigger below. The lists
    // combine to 5 * 3 * 4 * 4 = 240 shots.
    const float speeds[] = {10, 20, 30, 40};
    const float thicknesses[] = {0.02f, 0.05f, 0.1f, 0.2f, 0.3f};
    const float angles[] = {0, 30, 60};
    // Where the ball starts along its path shifts where the steps fall around the trigger.
    const float offsets[] = {0, 0.07f, 0.19f, 0.31f};
    for (const float thickness : thicknesses) {
        const std::string name = "target " + std::to_string(thickness);
        BoxCollider* trigger = Trigger(name, glm::vec3(0), {thickness, 3, 3});
        for (const float angle : angles) {
            for (const float speed : speeds) {
                for (const float offset : offsets) {
                    const float a = glm::radians(angle);
                    const glm::vec3 direction(std::cos(a), 0, std::sin(a));
                    // Starts back along its own path, so at any of the angles the ball is aimed at
                    // the trigger's centre.
                    const TestBall ball = Ball(-direction * (2.5f + offset), direction * speed);
                    ball.body->useGravity = false;
                    events.clear();
                    // 25 steps are half a second. The slowest shot from farthest back covers about
                    // 5 m and ends near 5 - 2.81 = 2.19 less the air's share, just past the 2 m
                    // asked for below.
                    Step(25);
                    const std::string label = name + " at " + std::to_string(angle) + " deg, " +
                                              std::to_string(speed) + " m/s, offset " +
                                              std::to_string(offset);
                    // Comparing whole lists checks the name and the count together: a missed entry
                    // or a second one both fail.
                    EXPECT_EQ(Entries(ball.object), std::vector<std::string>{name}) << label;
                    EXPECT_EQ(Entries(&trigger->object()), std::vector<std::string>{"ball"})
                        << label;
                    EXPECT_GT(glm::dot(ball.position(), direction), 2) << label << ": deflected";
                    ball.object->SetActive(false);
                }
            }
        }
        // The next thickness stands in the same place, so this trigger must not answer its shots.
        trigger->enabled = false;
    }
}

TEST_F(TriggerSweeps, TwoThinTriggersInARowAreEnteredInTheOrderCrossed) {
    Trigger("first", glm::vec3(0), {0.02f, 3, 3});
    Trigger("second", {0.3f, 0, 0}, {0.02f, 3, 3});
    // The offsets spread the start over the 0.8 m of one step. Some shots can then cross both
    // triggers, 0.3 m apart, within a single step, where the order has to come from the path.
    const float offsets[] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
    for (const float offset : offsets) {
        const TestBall ball = Ball({-2.5f - offset, 0, 0}, {40, 0, 0});
        ball.body->useGravity = false;
        events.clear();
        Step(25);
        EXPECT_EQ(Entries(ball.object), (std::vector<std::string>{"first", "second"}))
            << "offset " << offset;
        ball.object->SetActive(false);
    }
}

TEST_F(TriggerSweeps, AFastSpinningBoxEntersAThinTriggerOnce) {
    Trigger("target", glm::vec3(0), {0.02f, 3, 3});
    // A cube 0.2 m wide at 30 m/s moves 0.6 m in a step, three times its own width, and turns on
    // the way.
    BoxCollider* box = Box("crate", {-2.5f, 0, 0}, glm::vec3(0.2f));
    auto* body = box->object().AddComponent<Rigidbody>();
    body->useGravity = false;
    body->SetVelocity({30, 0, 0});
    body->SetAngularVelocity({0, 20, 5});
    Step(25);
    EXPECT_GT(box->transform().position().x, 2);
    EXPECT_EQ(Entries(&box->object()), std::vector<std::string>{"target"});
}

TEST_F(TriggerSweeps, ABallAtRestInsideATriggerIsOneEntry) {
    Pitch();
    Trigger("zone", {0, 0.5f, 0}, {1, 1, 1});
    const TestBall ball = Ball({0, settings.radius, 0});
    // The ball starts inside the zone and stays for 100 steps; the touch that goes on must not be
    // told again.
    Step(100);
    EXPECT_EQ(Entries(ball.object), std::vector<std::string>{"zone"});
}

TEST_F(TriggerSweeps, AFastBallStayingInAZoneIsOneEntry) {
    // A shot into a goal zone, stopped by the soft net inside it.
    Trigger("goal zone", {56, 0, 0}, {2, 3, 8});
    Box("net back", {56.8f, 0, 0}, {0.05f, 3, 8}, settings.net);
    const TestBall ball = Ball({50, 0, 0}, {30, 0, 0});
    ball.body->useGravity = false;
    Step(30);
    EXPECT_GT(ball.position().x, 55);
    EXPECT_EQ(Entries(ball.object), std::vector<std::string>{"goal zone"});
    EXPECT_EQ(Collisions(ball.object), 1u);
}

TEST_F(TriggerSweeps, ASlowBallEntersAsBefore) {
    Pitch();
    Trigger("line", {1, 0.5f, 0}, {0.02f, 1, 3});
    // At 3 m/s the ball moves just 0.06 m in a step, the slow counterpart to the shots above.
    const TestBall ball = Ball({0, settings.radius, 0}, {3, 0, 0});
    Step(50);
    EXPECT_GT(ball.position().x, 1.5f);
    EXPECT_EQ(Entries(ball.object), std::vector<std::string>{"line"});
}

TEST_F(TriggerSweeps, SolidContactsAreUnchanged) {
    // Through the line, off the post and back through the line: two entries, one bounce.
    Trigger("line", {-1.5f, 0, 0}, {0.02f, 3, 3});
    Box("collider02", glm::vec3(0), {0.12f, 2.44f, 0.12f}, settings.post);
    const TestBall ball = Ball({-2.5f, 0, 0}, {30, 0, 0});
    ball.body->useGravity = false;
    Step(25);
    EXPECT_EQ(Entries(ball.object), (std::vector<std::string>{"line", "line"}));
    EXPECT_EQ(Collisions(ball.object), 1u);
    // 0.7 of 30 is 21 m/s back; the margin of 3 leaves room for the air.
    EXPECT_NEAR(ball.body->velocity().x, -0.7f * 30, 3.0f);
}

}  // namespace
}  // namespace engine::test
