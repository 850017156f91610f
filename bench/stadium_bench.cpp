// The stadium: how long building all of its meshes takes, and what drawing it costs offscreen
// at 1280x720 through the match camera (argument 0) and from the overview (1): draw calls
// and triangles per frame (shadow pass included), and the renderer's CPU time to submit.
// Then the "stadium" scene with its crowd: a headless frame (the scene's own logic, no
// drawing) and a whole frame offscreen at 1280x720 through the same two cameras.

#include <benchmark/benchmark.h>

#include <string>

#include <chrono>

#include "content/meshes/stadium_layout.h"
#include "content/meshes/stadium_view.h"
#include "content/sounds/register.h"
#include "content/textures/register.h"
#include "engine/app_loop.h"
#include "engine/render/renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/window.h"
#include "offscreen_window.h"
#include "stadium/crowd.h"
#include "stadium/crowd_batch.h"
#include "stadium/stadium_scene.h"

namespace {

// Counts each distinct mesh once, however often the stadium places it, so this total is not
// comparable with the per-frame triangle counters below. The list is written by hand: a mesh added
// to StadiumMeshes counts only once it is listed here, and every listed mesh must be set.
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
        // The meshes are also destroyed inside the iteration, so freeing them is part of the time.
        const Meshes::StadiumMeshes meshes = Meshes::BuildStadiumMeshes();
        triangles = Triangles(meshes);
        benchmark::DoNotOptimize(triangles);
    }
    state.counters["triangles"] = double(triangles);
}
BENCHMARK(BM_BuildStadiumMeshes)->Unit(benchmark::kMillisecond);

// Draws the stadium's meshes alone, without BuildStadiumScene, so the figures can be set against
// BM_StadiumSceneFrame, which adds that scene's content and logic.
void BM_StadiumFrame(benchmark::State& state) {
    auto window = OpenBenchWindow(state);
    if (!window) return;
    engine::resources::SetSearchRoots(engine::resources::DefaultSearchRoots());
    RegisterTextureGenerators();
    engine::Renderer renderer(*window);
    engine::LoopSettings settings;
    settings.fixedFrameDelta = 0.02;
    engine::AppLoop loop(settings);
    loop.SetRenderer(&renderer);
    const Meshes::StadiumView& view =
        state.range(0) == 0 ? Meshes::MatchView() : *Meshes::FindStadiumView("overview");
    // Built once, outside the timing. The scene builder below captures the meshes and the view by
    // reference, so both have to stay alive until the load has run it.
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
    // The sum becomes a mean per frame. The lower bound of 1 avoids dividing by zero when no
    // iteration ran.
    state.counters["submit_ms"] = submit / double(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_StadiumFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Maps the benchmark argument to a camera: 0 is the match view, any other value the overview. The
// result is dereferenced, so the name has to be one FindStadiumView knows.
const Meshes::StadiumView& BenchView(int64_t which) {
    return which == 0 ? Meshes::MatchView() : *Meshes::FindStadiumView("overview");
}

// The stadium scene, seen through the view when there is a renderer, run until the crowd
// stands and has started cheering.
void LoadStadiumScene(engine::AppLoop& loop, const Meshes::StadiumView& view) {
    engine::resources::SetSearchRoots(engine::resources::DefaultSearchRoots());
    RegisterTextureGenerators();
    Sounds::RegisterSoundGenerators();
    // The view is held by reference, so the caller's object must still exist when the builder
    // runs.
    engine::Scenes::Register("stadium bench", [&view](engine::Scene& scene) {
        BuildStadiumScene(scene);
        Meshes::AddStadiumCamera(scene, view);
    });
    engine::Scenes::Load("stadium bench");
    // Three frames at the callers' 0.02 step. They run before the timed loop, which keeps the
    // crowd's start-up out of the results.
    for (int i = 0; i < 3; ++i) loop.RunFrame();
}

// Called after the timed loop, while the scene is still loaded. Without the scene or a batch in
// it, crowd_draws is left out instead of being reported as zero.
void CountCrowd(benchmark::State& state) {
    state.counters["spectators"] = double(Crowd::spectators().size());
    if (engine::Scene* scene = engine::Scenes::Get("stadium bench")) {
        if (CrowdBatch* batch = CrowdBatch::Find(*scene)) {
            state.counters["crowd_draws"] = batch->drawCount();
        }
    }
}

// No window is opened and no renderer is set, so this one also runs on a machine without a GL
// context.
void BM_StadiumSceneHeadlessFrame(benchmark::State& state) {
    engine::LoopSettings settings;
    settings.fixedFrameDelta = 0.02;
    engine::AppLoop loop(settings);
    LoadStadiumScene(loop, Meshes::MatchView());
    for (auto _ : state) loop.RunFrame();
    CountCrowd(state);
}
BENCHMARK(BM_StadiumSceneHeadlessFrame)->Unit(benchmark::kMillisecond);

void BM_StadiumSceneFrame(benchmark::State& state) {
    auto window = OpenBenchWindow(state);
    if (!window) return;
    engine::Renderer renderer(*window);
    engine::LoopSettings settings;
    settings.fixedFrameDelta = 0.02;
    engine::AppLoop loop(settings);
    loop.SetRenderer(&renderer);
    // The renderer is set before this call, so the warm-up frames are drawn too and the first
    // draw's extra work is not timed.
    LoadStadiumScene(loop, BenchView(state.range(0)));
    double submit = 0, logic = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        loop.RunFrame();
        const double frame =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        submit += renderer.profile().cpuMilliseconds;
        // Logic time is a remainder: a 12 ms frame with 5 ms of submitting adds 7 ms. Anything the
        // renderer does not count in its CPU time ends up here as well, not just the scene's own
        // code.
        logic += frame - renderer.profile().cpuMilliseconds;
    }
    const double frames = double(std::max<int64_t>(state.iterations(), 1));
    // Draw calls and triangles come from the last frame, while the two times below are means over
    // all frames.
    state.counters["draw_calls"] = renderer.profile().drawCalls;
    state.counters["triangles"] = double(renderer.profile().triangles);
    state.counters["submit_ms"] = submit / frames;
    state.counters["logic_ms"] = logic / frames;
    CountCrowd(state);
}
BENCHMARK(BM_StadiumSceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
