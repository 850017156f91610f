// Cost of one headless frame as the number of scene objects grows.

#include <benchmark/benchmark.h>

#include "engine/app_loop.h"
#include "engine/component.h"
#include "engine/scene.h"

namespace {

// A minimal component with both an Update and a FixedUpdate, so the frame time is mostly the
// engine's own work per object.
class Spinner : public engine::Component {
  protected:
    void Update() override { transform().SetLocalEulerAngles({0, _angle += 1, 0}); }
    void FixedUpdate() override { _steps += 1; }

  private:
    float _angle = 0;
    int _steps = 0;
};

void BM_HeadlessFrame(benchmark::State& state) {
    engine::LoopSettings settings;
    settings.fixedFrameDelta = 0.02;
    engine::AppLoop loop(settings);
    const auto count = static_cast<int>(state.range(0));
    // The count is captured by value because the scene builder is stored and may run later than
    // this statement.
    engine::Scenes::Register("bench", [count](engine::Scene& scene) {
        for (int i = 0; i < count; ++i) scene.CreateObject("spinner")->AddComponent<Spinner>();
    });
    engine::Scenes::Load("bench");
    // Keeps the first frame after the load out of the timing.
    loop.RunFrame();
    for (auto _ : state) loop.RunFrame();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_HeadlessFrame)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
