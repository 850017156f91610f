#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object_template.h"
#include "engine/time.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

using Lifecycle = LoopTest;

TEST_F(Lifecycle, FirstFramesRunInOrderAndStartOnce) {
    LoadBuilt("one", [&](Scene& s) { s.CreateObject("a")->AddComponent<Recorder>(journal, "a"); });
    RunFrames(2);
    // No FixedUpdate in frame 0: it runs before Start, and only started components step.
    EXPECT_EQ(journal, (Journal{"a Awake", "a Start", "a Update", "a LateUpdate", "a FixedUpdate",
                                "a Update", "a LateUpdate"}));
}

TEST_F(Lifecycle, UpdateThenLateUpdateAcrossComponents) {
    LoadBuilt("two", [&](Scene& s) {
        s.CreateObject("a")->AddComponent<Recorder>(journal, "a");
        s.CreateObject("b")->AddComponent<Recorder>(journal, "b");
    });
    RunFrames(1);
    EXPECT_EQ(Matching("Update"),
              (Journal{"a Update", "b Update", "a LateUpdate", "b LateUpdate"}));
}

struct StepCase {
    double frameDelta;
    float timeScale;
    int frames;  // after the first
    int expectedSteps;
};

class FixedStepCount : public LoopTest, public ::testing::WithParamInterface<StepCase> {
  protected:
    FixedStepCount() : LoopTest(FixedFrames(GetParam().frameDelta)) {}
};

TEST_P(FixedStepCount, AccumulatesScaledTimeIntoSteps) {
    const StepCase c = GetParam();
    int steps = 0;
    struct Stepper : Component {
        int* steps;
        void FixedUpdate() override {
            EXPECT_TRUE(Time::inFixedTimeStep());
            EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
            ++*steps;
        }
    };
    LoadBuilt("steps",
              [&](Scene& s) { s.CreateObject("a")->AddComponent<Stepper>()->steps = &steps; });
    Time::SetTimeScale(c.timeScale);
    RunFrames(1);  // Start happens after the fixed steps of this frame
    steps = 0;
    RunFrames(c.frames);
    EXPECT_EQ(steps, c.expectedSteps);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

// A tick runs as soon as any of its span is due, so the first frame begins one.
INSTANTIATE_TEST_SUITE_P(Frames, FixedStepCount,
                         ::testing::Values(StepCase{0.02, 1, 10, 10},      // one per frame
                                           StepCase{0.05, 1, 10, 25},      // 2.5 per frame
                                           StepCase{0.01, 1, 10, 5},       // every other frame
                                           StepCase{1.0 / 60, 1, 59, 49},  // a second, less one
                                           StepCase{0.5, 1, 3, 24},        // capped at 8
                                           StepCase{0.02, 0.5f, 10, 5},    // slowed
                                           StepCase{0.02, 0, 10, 0}));     // paused

TEST_F(Lifecycle, CallbacksReachOnlyEnabledComponentsOfActiveObjects) {
    Object* hiddenParent = nullptr;
    Recorder* off = nullptr;
    LoadBuilt("gates", [&](Scene& s) {
        s.CreateObject("on")->AddComponent<Recorder>(journal, "on");
        off = s.CreateObject("off")->AddComponent<Recorder>(journal, "off");
        off->enabled = false;
        hiddenParent = s.CreateObject("parent");
        hiddenParent->SetActive(false);
        s.CreateObject("hidden", hiddenParent)->AddComponent<Recorder>(journal, "hidden");
    });
    RunFrames(2);
    EXPECT_EQ(Matching("off"), (Journal{"off Awake"}));
    EXPECT_TRUE(Matching("hidden").empty());

    journal.clear();
    off->enabled = true;
    hiddenParent->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Matching("off"), (Journal{"off Start", "off Update", "off LateUpdate"}));
    EXPECT_EQ(Matching("hidden"),
              (Journal{"hidden Awake", "hidden Start", "hidden Update", "hidden LateUpdate"}));

    journal.clear();
    off->enabled = false;
    off->enabled = true;
    RunFrames(1);
    EXPECT_TRUE(Matching("Start").empty());
}

// The loop keeps a list of the components it calls; what a callback switches on or off still
// counts from the next component on, within the same pass.
TEST_F(Lifecycle, SwitchesFlippedByACallbackCountInTheSamePass) {
    Recorder *before = nullptr, *flipper = nullptr, *after = nullptr, *hidden = nullptr;
    LoadBuilt("switches", [&](Scene& s) {
        before = s.CreateObject("before")->AddComponent<Recorder>(journal, "before");
        flipper = s.CreateObject("flipper")->AddComponent<Recorder>(journal, "flipper");
        after = s.CreateObject("after")->AddComponent<Recorder>(journal, "after");
        hidden = s.CreateObject("hidden")->AddComponent<Recorder>(journal, "hidden");
    });
    RunFrames(1);
    before->enabled = false;
    after->enabled = false;
    RunFrames(2);
    flipper->onUpdate = [&] {
        before->enabled = true;
        after->enabled = true;
        hidden->object().SetActive(false);
        flipper->onUpdate = nullptr;
    };
    journal.clear();
    RunFrames(1);
    EXPECT_EQ(Matching("Update"), (Journal{"flipper FixedUpdate", "hidden FixedUpdate",
                                           "flipper Update", "after Update", "before LateUpdate",
                                           "flipper LateUpdate", "after LateUpdate"}));
}

// Classes that have one callback each and leave the other two to the base: the loop stops
// calling those, and still calls each class's own in component order, tick after tick.
TEST_F(Lifecycle, EachCallbackReachesTheClassesThatHaveIt) {
    struct LateOnly : Component {
        Journal* journal;
        void LateUpdate() override { journal->push_back("late LateUpdate"); }
    };
    struct FixedOnly : Component {
        Journal* journal;
        void FixedUpdate() override { journal->push_back("fixed FixedUpdate"); }
    };
    Recorder* a = nullptr;
    LoadBuilt("one each", [&](Scene& s) {
        a = s.CreateObject("a")->AddComponent<Recorder>(journal, "a");
        s.CreateObject("late")->AddComponent<LateOnly>()->journal = &journal;
        s.CreateObject("fixed")->AddComponent<FixedOnly>()->journal = &journal;
        s.CreateObject("b")->AddComponent<Recorder>(journal, "b");
    });
    RunFrames(3);
    const Journal tick{"a FixedUpdate", "fixed FixedUpdate", "b FixedUpdate",   "a Update",
                       "b Update",      "a LateUpdate",      "late LateUpdate", "b LateUpdate"};
    for (int i = 0; i < 2; ++i) {
        journal.clear();
        // The second time a switch flips in the middle of Update, so the rest of that pass
        // looks at every component.
        if (i == 1) a->onUpdate = [] { activity::Changed(); };
        RunFrames(1);
        EXPECT_EQ(journal, tick) << i;
    }
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Recorder* spawner = nullptr;
    LoadBuilt("spawn", [&](Scene& s) {
        spawner = s.CreateObject("spawner")->AddComponent<Recorder>(journal, "spawner");
    });
    RunFrames(1);
    spawner->onUpdate = [&] {
        spawner->object().AddComponent<Recorder>(journal, "late");
        spawner->onUpdate = nullptr;
    };
    journal.clear();
    RunFrames(2);
    EXPECT_EQ(Matching("late"),
              (Journal{"late Awake", "late Start", "late Update", "late LateUpdate"}));
    // Awake came at once, inside the spawner's Update.
    auto awake = std::find(journal.begin(), journal.end(), "late Awake");
    ASSERT_NE(awake, journal.begin());
    EXPECT_EQ(*(awake - 1), "spawner Update");
}

TEST_F(Lifecycle, AwakeWaitsForTheWholeTemplate) {
    int childrenSeen = -1;
    struct CountsChildren : Component {
        int* seen;
        void Awake() override { *seen = object().childCount(); }
    };
    const ObjectTemplate tree{"tree", [&](Object& root) {
                                  root.AddComponent<CountsChildren>()->seen = &childrenSeen;
                                  root.scene().CreateObject("branch", &root);
                              }};
    Scene scene("standalone");
    Object* made = scene.Instantiate(tree, {1, 2, 3}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(childrenSeen, 1);
    EXPECT_EQ(made->name(), "tree");
    EXPECT_EQ(made->transform().position(), glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace engine::test
