#include "engine/engine_options.h"

#include <chrono>
#include <limits>

namespace engine {

void AddEngineOptions(CommandLine& commandLine, EngineOptions& options) {
    commandLine.AddFlag("--headless", "run without a window or audio device",
                        [&options] { options.headless = true; });
    commandLine.AddOption("--seed", "N", "seed of the shared random source (default: the clock)",
                          option::Unsigned(options.seed));
    commandLine.AddOption("--fixed-dt", "S", "advance exactly S seconds per frame, unthrottled",
                          option::Number(options.fixedDt, 1e-4, 1.0));
    commandLine.AddOption(
        "--quit-after-frames", "N", "quit after N frames",
        option::Integer(options.quitAfterFrames, 0, std::numeric_limits<int64_t>::max()));
    commandLine.AddOption("--data-dir", "DIR", "directory for saves and settings",
                          option::Text(options.dataDir));
}

LoopSettings LoopSettingsFor(const EngineOptions& options) {
    LoopSettings settings;
    settings.fixedFrameDelta = options.fixedDt;
    settings.quitAfterFrames = options.quitAfterFrames;
    return settings;
}

uint64_t ChooseSeed(const EngineOptions& options) {
    if (options.seed) return *options.seed;
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace engine
