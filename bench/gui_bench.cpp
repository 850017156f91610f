// One GUI frame of a busy screen at 1280x720: four scroll views of 20 rows (a background, a
// logo and two labels each) updated with a moving pointer and drawn into the draw list.
#include <benchmark/benchmark.h>

#include <string>

#include "busy_screen.h"

namespace {

using namespace engine::gui;

void BM_GuiFrame(benchmark::State& state, bool scrolling) {
    Stage stage;
    BuildBusyScreen(stage, [](Control& row, int) { row.onClick.Add([](const PointerEvent&) {}); });
    size_t quads = 0;
    int frame = 0;
    for (auto _ : state) {
        const float x = float(frame % 1280), wheel = scrolling ? (frame % 40 < 20 ? -1.f : 1.f) : 0;
        stage.Update({{x, 360}, false, false, false, wheel}, 1.0f / 60);
        quads = stage.Draw().quads().size();
        benchmark::DoNotOptimize(quads);
        ++frame;
    }
    state.counters["quads"] = double(quads);
}
BENCHMARK_CAPTURE(BM_GuiFrame, still, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GuiFrame, scrolling, true)->Unit(benchmark::kMicrosecond);

}  // namespace
