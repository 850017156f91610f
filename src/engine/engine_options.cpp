/*
 * Declares the engine's own options on a CommandLine and turns the parsed results into what the
 * program runs with. AddEngineOptions comes first and CommandLine::Parse after it; the registered
 * callbacks fill the EngineOptions by reference, so that object must stay in place until parsing
 * is done. The remaining functions only read it. An optional left empty means the option was not
 * given.
 */
#include "engine/engine_options.h"

#include <charconv>
#include <chrono>
#include <limits>

namespace engine {
namespace {

// "WxH" with both sides in [1, 16384].
CommandLine::Parser WindowSize(glm::ivec2& target) {
    // For "1280x720" the first from_chars stops at the x and the second reads 720 up to the end.
    // The target is written only after both sides pass, so refused text leaves the default size in
    // place.
    return [&target](std::string_view text) -> std::optional<std::string> {
        const char* end = text.data() + text.size();
        glm::ivec2 size{0};
        auto [x, xError] = std::from_chars(text.data(), end, size.x);
        // The end has to be tested before *x is read: "1280" alone stops right there.
        if (xError != std::errc() || x == end || (*x != 'x' && *x != 'X')) {
            return "expected WIDTHxHEIGHT";
        }
        auto [y, yError] = std::from_chars(x + 1, end, size.y);
        constexpr int kMax = 16384;
        if (yError != std::errc() || y != end || size.x < 1 || size.y < 1 || size.x > kMax ||
            size.y > kMax) {
            return "expected WIDTHxHEIGHT, each in [1, 16384]";
        }
        target = size;
        return std::nullopt;
    };
}

// every * count stays far inside a frame count.
constexpr int64_t kMaxSequenceFrames = 1'000'000;

}  // namespace

void AddEngineOptions(CommandLine& commandLine, EngineOptions& options) {
    commandLine.AddFlag("--headless", "run without a window or audio device",
                        [&options] { options.headless = true; });
    commandLine.AddOption("--seed", "N", "seed of the random sources (default: the clock)",
                          option::Unsigned(options.seed, kMaxSeed));
    commandLine.AddOption("--fixed-dt", "S", "advance exactly S seconds per frame, unthrottled",
                          option::Number(options.fixedDt, 1e-4, 1.0));
    commandLine.AddOption(
        "--quit-after-frames", "N", "quit after N frames",
        option::Integer(options.quitAfterFrames, 0, std::numeric_limits<int64_t>::max()));
    commandLine.AddOption("--data-dir", "DIR", "directory for saves and settings",
                          option::Text(options.dataDir));
    commandLine.AddOption("--assets-dir", "DIR",
                          "a folder whose files replace the game's resources of the same path",
                          option::Text(options.assetsDir));
    commandLine.AddFlag("--offscreen", "render without a display (offscreen video driver)",
                        [&options] { options.offscreen = true; });
    commandLine.AddOption("--window-size", "WxH", "window or offscreen size (default 1280x720)",
                          WindowSize(options.windowSize));
    commandLine.AddOption("--screenshot", "PATH", "write a PNG of one frame to PATH, then quit",
                          option::Text(options.screenshotPath));
    commandLine.AddOption(
        "--screenshot-frame", "N", "the frame --screenshot captures (default 0)",
        option::Integer(options.screenshotFrame, 0, std::numeric_limits<int64_t>::max()));
    // With this and the count both at their limit, a sequence spans 1,000,000 * 1,000,000 = 10^12
    // frames, far below the int64_t maximum of about 9.2 * 10^18.
    commandLine.AddOption("--screenshot-every", "N",
                          "with --screenshot-count: frames between captures (default 1)",
                          option::Integer(options.screenshotEvery, 1, kMaxSequenceFrames));
    commandLine.AddOption("--screenshot-count", "K",
                          "capture K frames, each to PATH with its frame number, then quit",
                          option::Integer(options.screenshotCount, 1, kMaxSequenceFrames));
    commandLine.AddFlag("--profile", "show the frame profiler's overlay (F3 toggles it)",
                        [&options] { options.profile = true; });
    commandLine.AddOption("--profile-json", "FILE",
                          "profile every frame and write the figures to FILE at exit",
                          option::Text(options.profileJson));
}

// With only a path given this yields frame 0, every 1, count 1. The values go by position, so
// their order has to match ScreenshotPlan.
ScreenshotPlan ScreenshotPlanFor(const EngineOptions& options) {
    return {options.screenshotPath, options.screenshotFrame.value_or(0),
            options.screenshotEvery.value_or(1), options.screenshotCount.value_or(1)};
}

// Checks what the single parsers can't: each sees only its own text, and options may come in any
// order. Call it after Parse.
std::optional<std::string> ScreenshotOptionsError(const EngineOptions& options) {
    const bool shots = !options.screenshotPath.empty();
    // Tests presence, not value: --screenshot-every 1 without a path is refused although 1 is the
    // default.
    if (!shots && (options.screenshotEvery || options.screenshotCount)) {
        return "--screenshot-every and --screenshot-count need --screenshot PATH";
    }
    if (shots && options.headless) return "--screenshot needs a renderer; drop --headless";
    return std::nullopt;
}

LoopSettings LoopSettingsFor(const EngineOptions& options) {
    LoopSettings settings;
    settings.fixedFrameDelta = options.fixedDt;
    settings.quitAfterFrames = options.quitAfterFrames;
    return settings;
}

uint64_t ChooseSeed(const EngineOptions& options) {
    // Tests presence, so --seed 0 is honoured. Otherwise the remainder by kMaxSeed + 1 =
    // 4294967296 gives 0 to kMaxSeed; the 64-bit type keeps that sum from wrapping to 0.
    if (options.seed) return *options.seed;
    // Within what --seed takes, so the logged seed repeats the run.
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) %
           (kMaxSeed + 1);
}

}  // namespace engine
