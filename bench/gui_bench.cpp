// One GUI frame of a busy screen at 1280x720: four scroll views of 20 rows (a background, a
// logo and two labels each) updated with a moving pointer and drawn into the draw list.
#include <benchmark/benchmark.h>

#include <string>

#include "content/textures/register.h"
#include "engine/gui/label.h"
#include "engine/gui/layout_loader.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/stage.h"

namespace {

using namespace engine::gui;

void BuildScreen(Stage& stage) {
    RegisterTextureGenerators();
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
            copy->Find<Label>("name")->SetText("Takım " + std::to_string(i) + " Spor Kulübü");
            copy->Find<Label>("points")->SetText(std::to_string(90 - i));
            copy->onClick.Add([](const PointerEvent&) {});
            rows->AddChild(copy);
        }
    }
}

void BM_GuiFrame(benchmark::State& state, bool scrolling) {
    Stage stage;
    BuildScreen(stage);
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
