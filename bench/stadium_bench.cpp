// The stadium: how long building all of its meshes takes, and what drawing it costs offscreen
// at 1280x720 through the match camera (argument 0) and from the overview (1): draw calls
// and triangles per frame (shadow pass included), and the renderer's CPU time to submit.

#include <benchmark/benchmark.h>

#include <string>

#include "content/meshes/stadium_layout.h"
#include "content/meshes/stadium_view.h"
#include "content/textures/register.h"
#include "engine/app_loop.h"
#include "engine/render/renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/window.h"

namespace {

int64_t Triangles(const Meshes::StadiumMeshes& m) {
    int64_t total = 0;
    for (const engine::MeshRef& mesh :
         {m.grass, m.markings, m.goalFrame, m.sky, m.net.mesh, m.sideStand, m.endStand,
          m.sideBoards, m.endBoards, m.floodlight, m.seatedBody, m.seatedHead, m.standingBody,
          m.standingHead}) {
        total += mesh->triangleCount();
    }
    return total;
}

void BM_BuildStadiumMeshes(benchmark::State& state) {
    int64_t triangles = 0;
    for (auto _ : state) {
        const Meshes::StadiumMeshes meshes = Meshes::BuildStadiumMeshes();
        triangles = Triangles(meshes);
        benchmark::DoNotOptimize(triangles);
    }
    state.counters["triangles"] = double(triangles);
}
BENCHMARK(BM_BuildStadiumMeshes)->Unit(benchmark::kMillisecond);

void BM_StadiumFrame(benchmark::State& state) {
    std::string error;
    auto window = engine::Window::Open({"bench", {1280, 720}, true}, error);
    if (!window) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    engine::resources::SetSearchRoots(engine::resources::DefaultSearchRoots());
    RegisterTextureGenerators();
    engine::Renderer renderer(*window);
    engine::LoopSettings settings;
    settings.fixedFrameDelta = 0.02;
    engine::AppLoop loop(settings);
    loop.SetRenderer(&renderer);
    const Meshes::StadiumView& view =
        state.range(0) == 0 ? Meshes::MatchView() : *Meshes::FindStadiumView("overview");
    const Meshes::StadiumMeshes meshes = Meshes::BuildStadiumMeshes();
    engine::Scenes::Register("stadium bench", [&](engine::Scene& scene) {
        Meshes::AddStadium(scene, meshes);
        Meshes::AddStadiumCamera(scene, view);
        Meshes::AddStadiumLight(scene);
    });
    engine::Scenes::Load("stadium bench");
    loop.RunFrame();
    double submit = 0;
    for (auto _ : state) {
        loop.RunFrame();
        submit += renderer.profile().cpuMilliseconds;
    }
    state.counters["draw_calls"] = renderer.profile().drawCalls;
    state.counters["triangles"] = double(renderer.profile().triangles);
    state.counters["submit_ms"] = submit / double(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_StadiumFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
