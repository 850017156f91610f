// A menu frame with moving parts: the busy screen with every row fading in and out on its own
// tween, and the tween step run each frame.
#include <benchmark/benchmark.h>

#include <string>

#include "busy_screen.h"
#include "ui/framework/jq.h"

namespace {

using namespace engine::gui;

// Fades the row out and back in for as long as the benchmark runs.
void Pulse(Control* row, float to) {
    JQ::Fade(row, to, 1.5f, [to](Control* c) { Pulse(c, to < 0.5f ? 1.0f : 0.3f); });
}

void BM_MenuFrameWithTweens(benchmark::State& state) {
    JQ::Reset();
    Stage stage;
    BuildBusyScreen(stage, [](Control& row, int) { Pulse(&row, 0.3f); });
    int frame = 0;
    for (auto _ : state) {
        stage.Update({{float(frame % 1280), 360}, false, false, false, 0}, 1.0f / 60);
        JQ::Step(1.0f / 60);
        benchmark::DoNotOptimize(stage.Draw().quads().size());
        ++frame;
    }
    state.counters["tweens"] = double(JQ::runningCount());
    JQ::Reset();
}
BENCHMARK(BM_MenuFrameWithTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
