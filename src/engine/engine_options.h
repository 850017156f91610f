#pragma once
// The command-line options every run of the engine understands.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/app_loop.h"
#include "engine/command_line.h"

namespace engine {

struct EngineOptions {
    bool headless = false;          // no window, no audio device
    std::optional<uint64_t> seed;   // the shared random source; from the clock when absent
    std::optional<double> fixedDt;  // seconds per frame, run as fast as possible
    std::optional<int64_t> quitAfterFrames;
    std::string dataDir;  // the persistent data directory; empty: the platform's
};

void AddEngineOptions(CommandLine& commandLine, EngineOptions& options);

LoopSettings LoopSettingsFor(const EngineOptions& options);
// The --seed value, or one taken from the clock.
uint64_t ChooseSeed(const EngineOptions& options);

}  // namespace engine
