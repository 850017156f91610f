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
    // Frames started so far minus one: 0 during the first frame.
    static int64_t frameCount();
    static bool inFixedTimeStep();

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
    };
    static State _state;
};

}  // namespace engine
