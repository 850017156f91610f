/*
 * Checks the order in which AppLoop runs a frame, how it stops, what Time reports, and how poses
 * are blended for drawing between ticks. The fake physics, the fake renderer and the Recorder
 * components write to one shared journal, so the order of calls can be compared as a list of
 * strings. Contact events are queued by a test before a frame and handed to the loop during it.
 * Most tests use frames as long as a tick; the last uses shorter ones, so that some frames fall
 * between ticks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/log.h"
#include "engine/physics_hook.h"
#include "engine/render_hook.h"
#include "engine/time.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

// Notes each step in the journal and hands out the events queued for the next step.
class FakePhysics : public PhysicsHook {
  public:
    explicit FakePhysics(Journal& journal) : _journal(journal) {}
    std::vector<ContactEvent> next;

    void Step(float dt) override {
        EXPECT_FLOAT_EQ(dt, 0.02f);
        _journal.push_back("physics Step");
    }
    // Hands the queue over and leaves it empty, so an event is delivered in one step and not again
    // in the next.
    std::vector<ContactEvent> TakeEvents() override { return std::exchange(next, {}); }

  private:
    Journal& _journal;
};

class FakeRenderer : public RenderHook {
  public:
    explicit FakeRenderer(Journal& journal) : _journal(journal) {}
    void Render() override { _journal.push_back("render"); }

  private:
    Journal& _journal;
};

class Loop : public LoopTest {
  protected:
    // The first frame is run and its entries dropped, so tests see only what later frames record.
    // It still counts for Time: the tests start with one frame already done.
    Loop() {
        loop->SetPhysics(&physics);
        loop->SetRenderer(&renderer);
        LoadBuilt("field", [this](Scene& s) {
            ball = s.CreateObject("ball");
            ball->AddComponent<Recorder>(journal, "ball");
            // A second recorder on the same object, which a test can switch off to show that a
            // disabled component gets no calls while its neighbour still does.
            muted = ball->AddComponent<Recorder>(journal, "muted");
            post = s.CreateObject("post");
            post->AddComponent<Recorder>(journal, "post");
        });
        RunFrames(1);
        journal.clear();
    }

    FakePhysics physics{journal};
    FakeRenderer renderer{journal};
    Object* ball = nullptr;
    Object* post = nullptr;
    Recorder* muted = nullptr;
};

TEST_F(Loop, FrameOrderWithPhysicsAndContacts) {
    muted->enabled = false;
    // Contacts arrive after the physics step and before the first Update, so game logic sees this
    // step's hits in the same frame.
    physics.next = {{ball, Collision{post, "post"}}, {post, TriggerHit{ball, "ball"}}};
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"ball FixedUpdate", "post FixedUpdate", "physics Step",
                                "ball Collision post", "post Trigger ball", "ball Update",
                                "post Update", "ball LateUpdate", "post LateUpdate", "render"}));
}

TEST_F(Loop, ContactsSkipDestroyedAndInactiveReceivers) {
    // Added after the ball's two recorders, which both note the hit as well. Destroying the post
    // here makes it an invalid receiver for the second event of the same batch.
    struct Breaker : Component {
        Object* target;
        void OnCollisionEnter(const Collision&) override { Destroy(target); }
    };
    Object* third = ball->scene().CreateObject("third");
    third->AddComponent<Recorder>(journal, "third");
    ball->AddComponent<Breaker>()->target = post;
    third->SetActive(false);
    // Only the first event gets through. The post has just been destroyed, the third object is
    // inactive, and the last event has no receiver at all.
    physics.next = {{ball, Collision{post, "post"}},
                    {post, Collision{ball, "ball"}},
                    {third, Collision{ball, "ball"}},
                    {nullptr, TriggerHit{}}};
    RunFrames(1);
    EXPECT_EQ(Matching("Collision"), (Journal{"ball Collision post", "muted Collision post"}));
}

TEST_F(Loop, StopsAfterTheFrameLimitOrOnRequest) {
    LoopSettings limited = FixedFrames(0.02);
    limited.quitAfterFrames = 3;
    // The old loop is released first. With the assignment alone, the new loop would be built while
    // the old one still existed.
    loop.reset();
    loop = std::make_unique<AppLoop>(limited);
    loop->Run();
    // Frames are numbered from 0, so the third and last is number 2.
    EXPECT_EQ(Time::frameCount(), 2);

    loop.reset();
    loop = std::make_unique<AppLoop>(FixedFrames(0.02));
    LoadBuilt("quitter", [this](Scene& s) {
        auto* r = s.CreateObject("q")->AddComponent<Recorder>(journal, "q");
        r->onUpdate = [] {
            if (Time::frameCount() == 4) AppLoop::RequestQuit();
        };
    });
    loop->Run();
    EXPECT_EQ(Time::frameCount(), 4);
}

TEST_F(Loop, TimeFollowsTheFixedFrameDelta) {
    Time::SetTimeScale(0.5f);
    {
        log::Capture capture;
        // A negative scale and NaN are each refused with one log line, and the 0.5 set before
        // stays in force.
        Time::SetTimeScale(-1);
        Time::SetTimeScale(std::nanf(""));
        EXPECT_EQ(capture.lines().size(), 2u);
    }
    RunFrames(10);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.01f);
    // Eleven frames of 0.02 s, counting the one the fixture ran. That one was at full speed and
    // the ten here at half, so scaled time is 0.02 + 10 * 0.01 = 0.12.
    EXPECT_NEAR(Time::unscaledTime(), 0.22f, 1e-5f);
    EXPECT_NEAR(Time::time(), 0.02f + 0.1f, 1e-5f);
    EXPECT_EQ(Time::frameCount(), 10);
}

// Logic runs once per 0.02 s tick whatever the frame rate; a frame drawn between two ticks
// shows each moved pose blended from where it was before the last tick.
class Ticks : public LoopTest {
  protected:
    // A tick of 0.02 s lasts 0.02 * 144 = 2.88 frames, so the two seldom line up.
    Ticks() : LoopTest(FixedFrames(1.0 / 144)) {}
};

TEST_F(Ticks, FramesBetweenTicksDrawBlendedPoses) {
    struct Drawn {
        int64_t tick;
        float blend, x, childX, logicX, newcomerX;
    };
    // Moves exactly 1 per tick, which makes the drawn position easy to work out: with the logic at
    // 5 and a blend of 0.25, the mover is drawn at 4.25.
    struct Mover : Component {
        Object* newcomer = nullptr;
        int updates = 0;
        void Update() override {
            ++updates;
            transform().SetLocalPosition(transform().localPosition() + glm::vec3(1, 0, 0));
            // Made and put far away in the same tick: drawn there at once, not on its way.
            if (Time::frameCount() == 5) {
                newcomer = object().scene().CreateObject("newcomer");
                newcomer->transform().SetPosition({100, 0, 0});
            }
        }
    };
    struct DrawHook : RenderHook {
        std::function<void()> onRender;
        void Render() override { onRender(); }
    } renderer;
    Object* child = nullptr;
    Mover* mover = nullptr;
    LoadBuilt("ticks", [&](Scene& s) {
        mover = s.CreateObject("mover")->AddComponent<Mover>();
        child = s.CreateObject("child");
        child->SetParent(&mover->object());
        child->transform().SetLocalPosition({0.5f, 0, 0});
    });
    std::vector<Drawn> drawn;
    renderer.onRender = [&] {
        const Transform& t = mover->transform();
        drawn.push_back({Time::frameCount(), Time::renderBlend(), t.renderToWorld()[3].x,
                         child->transform().renderToWorld()[3].x, t.position().x,
                         mover->newcomer ? mover->newcomer->transform().renderToWorld()[3].x : 0});
    };
    loop->SetRenderer(&renderer);
    RunFrames(72);  // half a second

    // 72 frames at 144 a second are 0.5 s, and 0.5 / 0.02 = 25 ticks.
    EXPECT_EQ(mover->updates, 25);
    float last = -1;
    bool between = false;
    for (const Drawn& d : drawn) {
        SCOPED_TRACE(d.tick);
        EXPECT_GE(d.blend, 0);
        EXPECT_LE(d.blend, 1);
        // From the pose before the last tick (one step back) to the current one.
        EXPECT_NEAR(d.x, d.logicX - 1 + d.blend, 1e-4f);
        // The child never moves in its own right, so it must follow the parent's blended pose, not
        // the logic pose, or it would drift from it on screen.
        EXPECT_NEAR(d.childX, d.x + 0.5f, 1e-4f);
        EXPECT_GE(d.x, last) << "never drawn going back";
        last = d.x;
        between = between || d.blend < 0.99f;
        // Blending from the origin would draw the new object somewhere between 0 and 100.
        if (d.tick >= 5) {
            EXPECT_EQ(d.newcomerX, 100);
        }
    }
    EXPECT_TRUE(between) << "some frames fall between ticks";
}

}  // namespace
}  // namespace engine::test
