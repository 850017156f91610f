#pragma once
// The frame loop: time, input, fixed steps, component callbacks, render, end-of-frame work.
// One loop exists at a time; it owns Time, Input and the loaded Scenes while it lives.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/loop_profile.h"

namespace engine {

class InputSource;
class PhysicsHook;
class RenderHook;
struct ContactEvent;

struct LoopSettings {
    // Exactly this many seconds per frame, run as fast as possible; otherwise the clock.
    std::optional<double> fixedFrameDelta;
    // Run() stops after this many frames.
    std::optional<int64_t> quitAfterFrames;
    // Logic ticks (and fixed steps) per frame at most; a longer backlog is dropped so a slow
    // frame cannot snowball.
    int maxTicksPerFrame = 8;
    // On the clock, frames are held to this rate; 0 runs unthrottled.
    int targetFrameRate = 60;
};

class AppLoop {
  public:
    explicit AppLoop(LoopSettings settings = {});
    ~AppLoop();
    AppLoop(const AppLoop&) = delete;
    AppLoop& operator=(const AppLoop&) = delete;

    // Each may be null (headless, no physics). The loop does not own them.
    void SetInput(InputSource* input) { _input = input; }
    void SetPhysics(PhysicsHook* physics) { _physics = physics; }
    void SetRenderer(RenderHook* renderer) { _renderer = renderer; }
    // Counts where the frames' time goes into the profile while set; null stops counting.
    void SetProfile(LoopProfile* profile) { _profile = profile; }
    // Called after each frame is drawn, before the loop waits for the next (debug overlays).
    void SetFrameEnd(std::function<void()> frameEnd) { _frameEnd = std::move(frameEnd); }

    // Frames until a quit request or the frame limit.
    void Run();
    // One frame. The first one begins by loading the scenes asked for before it.
    void RunFrame();
    bool quitRequested() const { return _quit; }

    // For game code: act on the running loop, if any.
    static void RequestQuit();
    static void SetTargetFrameRate(int framesPerSecond);
    // Whether the running loop draws its frames (it has a renderer). Decoration that nothing
    // reads can skip its work when not.
    static bool Draws();

  private:
    void AdvanceClock();
    void RunDueTicks();
    void RunTick();
    void PollInput();
    void RunFixedSteps();
    void DispatchContacts(const std::vector<ContactEvent>& events);
    void StartNewComponents();
    void RunDueCalls();
    void ForEachStarted(void (Component::*callback)(), LoopMoment moment);
    void Call(Component& c, void (Component::*callback)(), LoopMoment moment);
    void HoldFrameRate();
    const std::vector<Component*>& SnapshotComponents();
    void RefreshRunning();

    using Clock = std::chrono::steady_clock;

    LoopSettings _settings;
    InputSource* _input = nullptr;
    PhysicsHook* _physics = nullptr;
    RenderHook* _renderer = nullptr;
    LoopProfile* _profile = nullptr;
    std::function<void()> _frameEnd;
    bool _quit = false;
    bool _begun = false;
    int64_t _framesRun = 0;
    double _accumulator = 0;  // game time not yet stepped by fixed steps
    double _ahead = 0;        // wall time due minus the ticks run; <= 0 after the ticks
    Clock::time_point _frameStart;
    std::vector<Component*> _snapshot;
    bool _snapshotTaken = false;
    uint64_t _snapshotChanges = 0;
    uint64_t _snapshotVersion = 0;  // counts the collections
    // The snapshot's components that have not started, and the indices of those that got
    // callbacks when the list was made; each is remade once the snapshot or the components'
    // activity (activity::changes) moves.
    std::vector<Component*> _unstarted;
    uint64_t _unstartedVersion = 0;
    uint64_t _unstartedActivity = 0;
    // By LoopMoment, without the components whose class leaves that callback to the base.
    std::array<std::vector<uint32_t>, 3> _running;
    uint64_t _runningVersion = 0;
    uint64_t _runningActivity = 0;
    uint64_t _runningIdlings = 0;
    std::vector<Component::DueCall> _due;

    static AppLoop* _current;
};

}  // namespace engine
