/*
 * Drives JQ's tweens and timers on a small control tree, stepping time by hand so that no app loop
 * or real clock takes part. A test starts items through the static functions, moves time on with
 * Run or JQ::Step, then reads the controls, the callback counter and runningCount. The running
 * items are static state shared by the tests, so the fixture resets JQ before it builds its tree
 * and again when it goes away. Durations follow from distance over speed, and many tests stop just
 * before and just after the computed end.
 */
#include "ui/framework/jq.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/gui/window.h"

namespace {

using engine::gui::Control;
using engine::gui::Group;

class JQTest : public ::testing::Test {
  protected:
    JQTest() {
        JQ::Reset();
        control = root->Add<Group>("panel");
        control->size = {100, 40};
        child = control->Add<Group>("child");
    }
    // The reset runs before the members are destroyed, so items still waiting are dropped while
    // the counter and the controls they refer to exist.
    ~JQTest() override { JQ::Reset(); }

    // Steps of dt until the time has passed; returns the tween time run.
    float Run(float seconds, float dt = 0.01f) {
        float t = 0;
        // The slack of 1e-6 keeps a tiny rounding shortfall in the sum of steps from costing one
        // more step. A time that is no multiple of dt is rounded up to whole steps.
        while (t < seconds - 1e-6f) {
            JQ::Step(dt);
            t += dt;
        }
        return t;
    }

    // Keeps the tree alive; control and child are plain pointers and own nothing.
    std::shared_ptr<Group> root = std::make_shared<Group>("root");
    Control* control = nullptr;
    Control* child = nullptr;
    int calls = 0;
    JQEvent count = [this](Control*) { ++calls; };
};

TEST_F(JQTest, FadeRunsInTweenTimeAndCallsBackOnce) {
    child->alpha = 0.3f;
    JQ::Fade(control, 0.25f, 1, 1, count);
    EXPECT_EQ(child->alpha, 1) << "with children, the subtree shows uniformly";
    // From 0.25 to 1 at 1 per second takes 0.75 s, so 0.74 s ends just short of the callback and
    // 0.02 s more passes it.
    Run(0.74f);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(control->alpha, 0.99f, 0.011f);
    Run(0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(control->alpha, 1);
    Run(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(JQ::runningCount(), 0u);
}

TEST_F(JQTest, FadeToZeroHidesAndToAHalfDoesNot) {
    struct Case {
        float end;
        bool visible;
    };
    for (const Case c : {Case{0, false}, Case{0.5f, true}}) {
        control->alpha = 1;
        // Hidden first, so that the check after Fade can only pass if Fade itself shows the
        // control.
        control->visible = false;
        JQ::Fade(control, c.end, 2);
        EXPECT_TRUE(control->visible) << "starting a fade shows the control";
        // The fades start from the current alpha of 1 and need 0.5 s and 0.25 s at 2 per second.
        Run(1);
        EXPECT_EQ(control->alpha, c.end);
        EXPECT_EQ(control->visible, c.visible) << c.end;
    }
}

TEST_F(JQTest, ANewTweenOfTheSameKindCancelsTheOldOnesCallback) {
    int first = 0;
    JQ::Fade(control, 0, 1, 1, [&first](Control*) { ++first; });
    Run(0.3f);
    JQ::Fade(control, 0.2f, 1, 1, count);
    // A move on the same control runs alongside.
    JQ::Move(control, {50, 0}, 100, count);
    // The new fade needs 0.8 s and the move 50 / 100 = 0.5 s, which makes two calls. The first
    // fade would have ended 0.7 s from here, so a surviving callback would show in first.
    Run(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(control->location, glm::vec2(50, 0));
}

TEST_F(JQTest, RequestsThatChangeNothingStartNothing) {
    control->alpha = 0.5f;
    JQ::Fade(control, 0.5f, 1, count);
    JQ::Move(control, control->location, 10, count);
    JQ::Scale(control, 1, 1, count);
    JQ::Rotate(control, 0, 10, count);
    JQ::Fade(nullptr, 1, 1, count);
    EXPECT_EQ(JQ::runningCount(), 0u);
    Run(1);
    // A dropped request does not call back either, so a caller must not wait for the callback when
    // the target may already be reached.
    EXPECT_EQ(calls, 0);
}

TEST_F(JQTest, MoveWithSlowingKeepsSpeedThenDeceleratesAndLandsExactly) {
    JQ::Move(control, {0, 0}, {500, 0}, 500, count, true);
    JQ::Step(0.5f);
    EXPECT_FLOAT_EQ(control->location.x, 250) << "full speed far from the target";
    // Each step takes its speed from the distance left when it begins, so the positions checked
    // here hold only for these step sizes.
    JQ::Step(0.38f);
    EXPECT_FLOAT_EQ(control->location.x, 440);
    // 60 left: still 500 per second. Then 10 left: 10 x 10 = 100 per second.
    JQ::Step(0.1f);
    EXPECT_FLOAT_EQ(control->location.x, 490);
    JQ::Step(0.05f);
    EXPECT_FLOAT_EQ(control->location.x, 495);
    EXPECT_EQ(calls, 0);
    // Very near: never below 1 per second, and the last step lands on the target.
    Run(3);
    EXPECT_EQ(control->location.x, 500);
    EXPECT_EQ(calls, 1);
}

TEST_F(JQTest, ScaleAndRotateEndExactlyAndTurnAboutTheCentre) {
    // 1.1 / 1.5 is about 0.73 s up to 1.3, then the callback starts 0.3 / 0.8, about 0.38 s, back
    // to 1. Both end well before the rotation does.
    JQ::Scale(control, 0.2f, 1.3f, 1.5f, [](Control* c) { JQ::Scale(c, 1, 0.8f); });
    // Two turns at 360 degrees per second take 2 s. The final rotation stays at 720 and is not
    // wrapped to 0.
    JQ::Rotate(control, 2, 360, count);
    Run(1.99f);
    EXPECT_EQ(calls, 0);
    Run(0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(control->rotation, 720);
    EXPECT_EQ(control->scale, glm::vec2(1));
    EXPECT_EQ(control->pivot, glm::vec2(0.5f));
}

TEST_F(JQTest, TriggerCountsTweenTimeAndZeroFiresOnTheNextStep) {
    Control* given = nullptr;
    JQ::Trigger(
        0, [&given](Control* c) { given = c; }, control);
    JQ::Trigger(0.5f, count);
    JQ::Step(0.001f);
    EXPECT_EQ(given, control);
    // With the first 0.001 s this makes 0.481 s, short of the 0.5 s trigger; the next 0.03 s
    // passes it.
    Run(0.48f);
    EXPECT_EQ(calls, 0);
    Run(0.03f);
    EXPECT_EQ(calls, 1);
}

TEST_F(JQTest, ItemsStartedByCallbacksJoinTheSameStep) {
    std::vector<std::string> order;
    JQ::Trigger(0, [&order](Control*) {
        order.push_back("first");
        // Adds an item while Step is still working through the running ones, so Step must cope
        // with the collection growing under it.
        JQ::Trigger(0, [&order](Control*) { order.push_back("chained"); });
    });
    JQ::Step(0.01f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "chained"}));
}

TEST_F(JQTest, CancelledAndFailingItemsAreDroppedWithoutStoppingTheStep) {
    JQ::Fade(control, 0, 1, 1, count);
    JQ::CancelAction(control, "fade");
    JQ::Trigger(0, [](Control*) { throw std::runtime_error("boom"); });
    JQ::Trigger(0, count);
    Run(2);
    // The one call comes from the last trigger: the cancelled fade stays silent, and the exception
    // neither leaves Step nor keeps later items from running.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(JQ::runningCount(), 0u);
}

TEST_F(JQTest, TweensOfADestroyedControlAreDroppedQuietly) {
    JQ::Fade(child, 0, 1, 1, count);
    JQ::Trigger(0.1f, count, child);
    // Leaving the tree ends the child's life, so the child pointer must not be used from here on.
    control->FindChild("child")->RemoveFromParent();
    Run(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(JQ::runningCount(), 0u);
}

TEST_F(JQTest, CompositesChainTheirSteps) {
    bool done = false;
    JQ::FadeInOut(control, 0.5f, [&done] { done = true; });
    // 1/0.6 s in, 0.5 s held, 1/0.6 s out.
    Run(3.8f);
    EXPECT_TRUE(control->visible);
    EXPECT_FALSE(done);
    // The three parts add up to 1.667 + 0.5 + 1.667 = 3.833 s, which lies between 3.8 s and 3.85
    // s.
    Run(0.05f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(control->visible);

    JQ::Popup(control, 0.25f);
    Run(0.3f);
    EXPECT_LT(JQ::GetScale(control), 0.5f);
    Run(2);
    EXPECT_EQ(JQ::GetScale(control), 1);
    EXPECT_EQ(control->alpha, 1);
}

TEST_F(JQTest, SettersTouchOnlyWhatTheyName) {
    // An axis name that is neither x nor y is ignored.
    JQ::SetPosition(control, "z", 5);
    EXPECT_EQ(control->location, glm::vec2(0));
    JQ::SetPosition(control, "y", 5);
    EXPECT_EQ(control->location, glm::vec2(0, 5));
    JQ::SetWidth(control, 30);
    EXPECT_EQ(control->size, glm::vec2(30, 40));
    control->color = {1, 0, 0, 1};
    // An opacity above 1 is limited to 1.
    JQ::SetOpacity(control, 2, false);
    EXPECT_EQ(control->alpha, 1);
    EXPECT_EQ(control->color, glm::vec4(1, 0, 0, 1));
}

}  // namespace
