// A menu frame with moving parts: the busy screen of the GUI benchmark (four lists of 20 rows)
// with every row fading in and out on its own tween, and the tween step run each frame.
#include <benchmark/benchmark.h>

#include <string>

#include "content/textures/register.h"
#include "engine/gui/label.h"
#include "engine/gui/layout_loader.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/stage.h"
#include "ui/framework/jq.h"

namespace {

using namespace engine::gui;

// Fades the row out and back in for as long as the benchmark runs.
void Pulse(Control* row, float to) {
    JQ::Fade(row, to, 1.5f, [to](Control* c) { Pulse(c, to < 0.5f ? 1.0f : 0.3f); });
}

void BM_MenuFrameWithTweens(benchmark::State& state) {
    RegisterTextureGenerators();
    JQ::Reset();
    Stage stage;
    stage.SetScreenSize({1280, 720});
    Window* window = stage.AddWindow("screen");
    std::shared_ptr<Control> row = LoadLayout("ui/gallery_row");
    for (int column = 0; column < 4; ++column) {
        auto* scroll = window->Add<ScrollView>("list" + std::to_string(column));
        scroll->location = {16 + 316.0f * float(column), 80};
        scroll->size = {300, 560};
        auto* rows = scroll->Add<Group>("rows");
        rows->size = {300, 20 * 56};
        for (int i = 0; i < 20; ++i) {
            std::shared_ptr<Control> copy = row->Clone();
            copy->location = {0, 56.0f * float(i)};
            copy->size.x = 300;
            copy->Find<Label>("name")->SetText("Kulüp " + std::to_string(i));
            rows->AddChild(copy);
            Pulse(copy.get(), 0.3f);
        }
    }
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
