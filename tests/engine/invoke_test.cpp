/*
 * Schedules calls by name with Invoke and checks the frame in which they run, or that a cancel, a
 * pause, a destroyed object or an unloaded scene holds them back. Alarm registers its calls in
 * Awake and notes frame numbers in the fixture's lists. MakeAlarm runs frame 0 before returning,
 * so at normal speed a call asked for 0.1 s later is due at 0.12 s, the time of frame 5.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/time.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

using Frames = std::vector<int64_t>;

// Notes the frame of every call it runs.
class Alarm : public Component {
  public:
    Alarm(Frames& rang, Frames& others) : _rang(rang), _others(others) {}

  protected:
    // The names must be registered before Invoke uses them, since an unregistered one is only
    // warned about.
    void Awake() override {
        RegisterCall("Ring", [this] { _rang.push_back(Time::frameCount()); });
        RegisterCall("Other", [this] { _others.push_back(Time::frameCount()); });
    }

  private:
    Frames& _rang;
    Frames& _others;
};

class DelayedCalls : public LoopTest {
  protected:
    Alarm* MakeAlarm(const std::string& scene = "alarm") {
        Alarm* alarm = nullptr;
        LoadBuilt(scene, [&](Scene& s) {
            alarm = s.CreateObject("clock")->AddComponent<Alarm>(rang, others);
        });
        RunFrames(1);  // frame 0: time 0.02
        return alarm;
    }

    Frames rang;
    Frames others;
};

struct ScaleCase {
    float timeScale;
    int64_t expectedFrame;
};

class DelayedCallScale : public DelayedCalls, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DelayedCallScale, FiresOnceAtTheFrameGameTimeReachesIt) {
    // Set before MakeAlarm so that frame 0 is scaled too. At scale 2 frame 0 is at 0.04 and the
    // call is due at 0.14; frame 2 is at 0.12 and frame 3 at 0.16, so it runs in frame 3.
    Time::SetTimeScale(GetParam().timeScale);
    Alarm* alarm = MakeAlarm();
    alarm->Invoke("Ring", 0.1f);
    EXPECT_TRUE(alarm->IsInvoking("Ring"));
    RunFrames(40);
    // A single entry after 40 frames also shows that the call does not repeat.
    EXPECT_EQ(rang, (Frames{GetParam().expectedFrame}));
    EXPECT_FALSE(alarm->IsInvoking("Ring"));
}

// Scheduled after frame 0 for 0.1 s later; at scale s, frame n runs at game time 0.02 s * s * (n +
// 1).
INSTANTIATE_TEST_SUITE_P(TimeScale, DelayedCallScale,
                         ::testing::Values(ScaleCase{1, 5}, ScaleCase{0.5f, 10}, ScaleCase{2, 3}));

TEST_F(DelayedCalls, PausedTimeHoldsThemBack) {
    Alarm* alarm = MakeAlarm();
    alarm->Invoke("Ring", 0.1f);
    Time::SetTimeScale(0);
    RunFrames(20);
    EXPECT_TRUE(rang.empty());
    Time::SetTimeScale(1);
    RunFrames(10);
    // Game time stays at 0.02 through frame 20. Frame 21 brings it to 0.04 and frame 25 to 0.12,
    // when the call is due.
    EXPECT_EQ(rang, (Frames{25}));
}

TEST_F(DelayedCalls, CancelByNameOrAll) {
    Alarm* alarm = MakeAlarm();
    alarm->Invoke("Ring", 0.1f);
    alarm->Invoke("Other", 0.1f);
    alarm->CancelInvoke("Ring");
    RunFrames(10);
    EXPECT_TRUE(rang.empty());
    EXPECT_EQ(others.size(), 1u);

    alarm->Invoke("Ring", 0.1f);
    alarm->Invoke("Other", 0.1f);
    alarm->CancelInvoke();
    RunFrames(10);
    EXPECT_TRUE(rang.empty());
    // Still the one call from the first half, so the second pair was cancelled whole.
    EXPECT_EQ(others.size(), 1u);
}

TEST_F(DelayedCalls, ACallMayCancelOrDestroyOneDueInTheSameFrame) {
    Alarm* alarm = MakeAlarm();
    Frames otherRang, otherOthers;
    Alarm* second =
        alarm->scene().CreateObject("second")->AddComponent<Alarm>(otherRang, otherOthers);
    // Takes the place of the "Ring" registered in Awake, which has already run by now.
    alarm->RegisterCall("Ring", [this, alarm, second] {
        rang.push_back(Time::frameCount());
        alarm->CancelInvoke("Other");
        Destroy(&second->object());
    });
    alarm->Invoke("Other", 0.1f);
    second->Invoke("Ring", 0.1f);
    // Scheduled last but due at 0.11, ahead of the other two at 0.12. All three fall in frame 5,
    // so this one must run first and stop calls that are already due.
    alarm->Invoke("Ring", 0.09f);  // due earlier in the same frame
    RunFrames(10);
    EXPECT_EQ(rang.size(), 1u);
    EXPECT_TRUE(others.empty());
    EXPECT_TRUE(otherRang.empty());
}

TEST_F(DelayedCalls, DroppedWhenTheObjectIsDestroyedInTheFrameTheyAreDue) {
    Alarm* alarm = nullptr;
    LoadBuilt("alarm", [&](Scene& s) {
        alarm = s.CreateObject("clock")->AddComponent<Alarm>(rang, others);
        auto* breaker = s.CreateObject("breaker")->AddComponent<Recorder>(journal, "breaker");
        // Built by hand instead of with MakeAlarm because the breaker has to destroy the clock
        // during Update, before the calls of that frame run.
        breaker->onUpdate = [&alarm] {
            if (Time::frameCount() == 5) Destroy(&alarm->object());
        };
    });
    RunFrames(1);
    alarm->Invoke("Ring", 0.1f);  // due at frame 5, after that frame's Updates
    RunFrames(10);
    EXPECT_TRUE(rang.empty());
}

TEST_F(DelayedCalls, DroppedWhenTheSceneUnloads) {
    int rings = 0;
    struct Counting : Component {
        int* rings;
        void Awake() override {
            // Reads the pointer only when the call runs, so it can be assigned after AddComponent
            // returns.
            RegisterCall("Ring", [this] { ++*rings; });
            Invoke("Ring", 0.1f);
        }
    };
    LoadBuilt("first",
              [&](Scene& s) { s.CreateObject("clock")->AddComponent<Counting>()->rings = &rings; });
    RunFrames(1);
    LoadBuilt("second", [](Scene&) {});
    // 20 frames are 0.4 s, well past the 0.1 s delay, so a call that outlived its scene would have
    // been counted.
    RunFrames(20);
    EXPECT_EQ(rings, 0);
}

TEST_F(DelayedCalls, UnregisteredNameWarnsAndDoesNothing) {
    Alarm* alarm = MakeAlarm();
    // Must exist before Invoke, so that the warning is captured.
    log::Capture capture;
    alarm->Invoke("Snooze", 0.1f);
    EXPECT_EQ(capture.Count("\"Snooze\" is not a registered call"), 1);
    EXPECT_FALSE(alarm->IsInvoking("Snooze"));
}

}  // namespace
}  // namespace engine::test
