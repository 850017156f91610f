#pragma once
// The offscreen 1280x720 surface the rendering benchmarks draw on; without a GL context the
// benchmark is skipped with the reason.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/window.h"

inline std::unique_ptr<engine::Window> OpenBenchWindow(benchmark::State& state) {
    std::string error;
    auto window = engine::Window::Open({"bench", {1280, 720}, true}, error);
    if (!window) state.SkipWithError(("no GL context: " + error).c_str());
    return window;
}
