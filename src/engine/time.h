#pragma once
// Frame and game time, read by game code and written only by the app loop.

#include <cstdint>

namespace engine {

class Time {
  public:
    // Game time: scaled by timeScale. Inside a fixed step these are the step's own values
    // (time of the step, delta = fixedDeltaTime), so FixedUpdate code can use them unchanged.
    static float time();
    static float deltaTime();
    // Wall-clock time of the loop, untouched by timeScale.
    static float unscaledTime();
    static float unscaledDeltaTime();
    static constexpr float fixedDeltaTime() { return 0.02f; }
    // 1 runs at normal speed, 0 pauses game time, fixed steps and delayed calls.
    static float timeScale();
    static void SetTimeScale(float scale);
    // Logic frames (ticks of fixedDeltaTime of wall time) started so far minus one: 0 during
    // the first. Game logic runs once per tick whatever the display's rate, so a seed plays
    // the same at any frame rate.
    static int64_t frameCount() { return _state.frameCount; }
    static bool inFixedTimeStep();
    // While drawing: how far the display is between the last two ticks, in [0, 1]; 1 when
    // nothing is drawn between ticks. Renderers blend the previous tick's poses by it.
    static float renderBlend();
    // Game time to draw at: between the last two ticks by renderBlend.
    static float renderTime();

    // Times closer than this count as reached, so sums of 0.02 s steps land on their frame.
    static constexpr double kTolerance = 1e-6;

  private:
    friend class AppLoop;
    friend class Component;

    struct State {
        double time = 0;
        double unscaledTime = 0;
        double fixedTime = 0;
        double delta = 0;
        double unscaledDelta = 0;
        double timeScale = 1;
        int64_t frameCount = -1;
        bool inFixedStep = false;
        double renderBlend = 1;
    };
    static State _state;
};

}  // namespace engine
