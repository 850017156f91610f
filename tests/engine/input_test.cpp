/*
 * Plays scripted pointer, key and quit events into the loop and compares what a component reads
 * from Input on each frame. The fixture hands the script to the loop and loads a scene with one
 * watcher, whose first record is made in frame 0, so frames[n] is what frame n saw. Events are
 * added to the script before the frames run.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/scripted_input.h"
#include "engine/time.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

// What one frame saw, read in Update and again in LateUpdate.
struct Seen {
    bool held, down, up;
    glm::vec2 position;
    bool keyHeld, keyDown, keyUp;
    bool operator==(const Seen&) const = default;
};

class Watcher : public Component {
  public:
    explicit Watcher(std::vector<Seen>& frames) : _frames(frames) {}

  protected:
    void Update() override { _frames.push_back(Read()); }
    // Compares with the record Update pushed earlier in the same frame, so it relies on Update
    // having run first.
    void LateUpdate() override { EXPECT_EQ(Read(), _frames.back()) << "changed within a frame"; }

  private:
    static Seen Read() {
        return {Input::GetPointer(),      Input::GetPointerDown(), Input::GetPointerUp(),
                Input::pointerPosition(), Input::GetKey(Key::R),   Input::GetKeyDown(Key::R),
                Input::GetKeyUp(Key::R)};
    }
    std::vector<Seen>& _frames;
};

class ScriptedInputTest : public LoopTest {
  protected:
    ScriptedInputTest() {
        loop->SetInput(&script);
        LoadBuilt("watch",
                  [this](Scene& s) { s.CreateObject("w")->AddComponent<Watcher>(frames); });
    }

    ScriptedInput script{{800, 600}};
    std::vector<Seen> frames;
};

TEST_F(ScriptedInputTest, OneSnapshotPerFrame) {
    // Presses in frame 1, is halfway at (200, 300) in frame 2 and releases in frame 3, where the
    // pointer is already no longer held.
    script.Swipe(1, {100, 500}, {300, 100}, 2);
    script.AtFrame(2, InputEvent::KeyDown(Key::R));
    script.AtFrame(3, InputEvent::KeyDown(Key::R));  // a repeat is not a new press
    script.AtFrame(4, InputEvent::KeyUp(Key::R));
    RunFrames(5);
    // One row per frame from 0, with columns in the order of Seen's fields.
    const std::vector<Seen> expected = {
        {false, false, false, {0, 0}, false, false, false},
        {true, true, false, {100, 500}, false, false, false},
        {true, false, false, {200, 300}, true, true, false},
        {false, false, true, {300, 100}, true, false, false},
        {false, false, false, {300, 100}, false, false, true},
    };
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(Input::windowSize(), glm::ivec2(800, 600));
    EXPECT_TRUE(script.finished());
}

TEST_F(ScriptedInputTest, TapInsideOneFrameReportsBothEdges) {
    script.AtFrame(1, InputEvent::PointerDown({10, 20}));
    script.AtFrame(1, InputEvent::PointerUp({12, 22}));
    RunFrames(3);
    ASSERT_EQ(frames.size(), 3u);
    // held is the state after both events, so it is false although down and up are both set. The
    // position is that of the later event.
    EXPECT_EQ(frames[1], (Seen{false, true, true, {12, 22}, false, false, false}));
    EXPECT_EQ(frames[2], (Seen{false, false, false, {12, 22}, false, false, false}));
}

TEST_F(ScriptedInputTest, TimedEventsArriveOnTheFrameTheirTimeIsReached) {
    script.AtTime(0.1, InputEvent::PointerDown({1, 1}));  // frame 4 ends at 0.1 s
    RunFrames(6);
    ASSERT_EQ(frames.size(), 6u);
    // Frame 3 ends at 0.08 s, still short of 0.1.
    EXPECT_FALSE(frames[3].down);
    EXPECT_TRUE(frames[4].down);
}

TEST_F(ScriptedInputTest, QuitEventStopsTheLoop) {
    script.AtFrame(3, InputEvent::Quit());
    // Run takes no frame count, so the quit event is what ends it.
    loop->Run();
    // Frames 0 to 3: the frame that receives the quit still runs its Update.
    EXPECT_EQ(frames.size(), 4u);
    EXPECT_TRUE(loop->quitRequested());
}

}  // namespace
}  // namespace engine::test
