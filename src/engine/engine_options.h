#pragma once
// The command-line options every run of the engine understands.

#include <cstdint>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/app_loop.h"
#include "engine/command_line.h"
#include "engine/render/screenshot_plan.h"

namespace engine {

struct EngineOptions {
    bool headless = false;          // no window, no audio device
    std::optional<uint64_t> seed;   // the random sources; from the clock when absent
    std::optional<double> fixedDt;  // seconds per frame, run as fast as possible
    std::optional<int64_t> quitAfterFrames;
    std::string dataDir;    // the persistent data directory; empty: the platform's
    std::string assetsDir;  // searched before the game's own resources; empty: none
    // Renders without a display: SDL's offscreen video driver, EGL on the GPU or llvmpipe.
    bool offscreen = false;
    glm::ivec2 windowSize{1280, 720};        // the window, or the offscreen surface
    std::string screenshotPath;              // empty: none
    std::optional<int64_t> screenshotFrame;  // Time::frameCount() to capture; 0 when absent
    std::optional<int64_t> screenshotEvery;  // frames between the captures of a sequence
    std::optional<int64_t> screenshotCount;  // captures in the sequence; 1 when absent
    bool profile = false;                    // the frame profiler's overlay from the start
    std::string profileJson;                 // where the profile goes at exit; empty: nowhere
};

void AddEngineOptions(CommandLine& commandLine, EngineOptions& options);

LoopSettings LoopSettingsFor(const EngineOptions& options);
// The captures the screenshot options ask for.
ScreenshotPlan ScreenshotPlanFor(const EngineOptions& options);
// Why the screenshot options cannot be used together, if they cannot.
std::optional<std::string> ScreenshotOptionsError(const EngineOptions& options);
// The --seed value, or one taken from the clock.
// The random sources take 32-bit seeds: --seed refuses more rather than cutting it.
inline constexpr uint64_t kMaxSeed = 0xFFFFFFFF;
uint64_t ChooseSeed(const EngineOptions& options);

}  // namespace engine
