// Cost of drawing a match-sized scene offscreen at 1280x720: about 300 meshes with shadows
// and a stand of 5,000 instanced figures, the stand casting shadows (argument 1) or not (0).
// "Submit" times the renderer's CPU side, GL calls included; "Frame" the whole frame with
// presenting. On llvmpipe the GL calls include vertex shading, which runs on the calling
// thread, so the figures' triangles dominate there.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app_loop.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "engine/window.h"
#include "offscreen_window.h"

namespace {

// Runs as the scene builder when the scene loads. Both arguments get identical geometry and only
// the stand's castShadows differs, so the gap between the two results is what the crowd costs in
// the shadow pass.
void BuildMatchSizedScene(engine::Scene& scene, bool crowdShadows) {
    engine::Object* eye = scene.CreateObject("camera");
    eye->transform().SetPosition({0, 6, -20});
    eye->transform().LookAt({0, 0, 10});
    eye->AddComponent<engine::Camera>()->farClipPlane = 300;
    engine::Object* sun = scene.CreateObject("sun");
    sun->transform().SetPosition({-10, 14, -14});
    sun->transform().LookAt({0, 0, 0});
    sun->AddComponent<engine::Light>();

    auto grass = std::make_shared<engine::Material>("grass", glm::vec4(0.3f, 0.6f, 0.25f, 1));
    scene.CreateObject("pitch")->AddComponent<engine::MeshRenderer>(
        engine::meshes::Plane({72, 46}, {8, 8}), std::vector<engine::MaterialRef>{grass});
    const engine::MeshRef shapes[] = {engine::meshes::Box(), engine::meshes::Sphere(0.5f),
                                      engine::meshes::Capsule(0.3f, 1.8f)};
    // Twenty columns and fifteen rows, 3 units apart. The integer division picks the row: i = 299
    // is column 19, row 14, which lands at x = 27, z = 22.
    for (int i = 0; i < 300; ++i) {
        engine::Object* object = scene.CreateObject("shape " + std::to_string(i));
        object->transform().SetPosition({float(i % 20) * 3 - 30, 0.9f, float(i / 20) * 3 - 20});
        // Each object gets a material of its own even where the colours repeat (every 105
        // objects), while the three meshes are shared.
        auto material = std::make_shared<engine::Material>(
            "shape", glm::vec4(float(i % 7) / 7, float(i % 5) / 5, float(i % 3) / 3, 1));
        object->AddComponent<engine::MeshRenderer>(shapes[i % 3],
                                                   std::vector<engine::MaterialRef>{material});
    }
    std::vector<engine::Instance> crowd(5000);
    for (size_t i = 0; i < crowd.size(); ++i) {
        // The division is done on integers before the cast, so all 125 figures of a row share one
        // height and depth. The last figure, i = 4999, is in row 39, place 124: x = 37.4, y =
        // 18.1, z = 57.2.
        const float row = float(i / 125);
        crowd[i].transform = glm::translate(
            glm::mat4(1), {float(i % 125) * 0.6f - 37, row * 0.45f + 0.55f, 26 + row * 0.8f});
        crowd[i].color = glm::vec4(float(i % 4) / 4, float(i % 9) / 9, float(i % 5) / 5, 1);
    }
    auto figure = std::make_shared<engine::Material>("crowd", glm::vec4(1));
    auto* stand = scene.CreateObject("crowd")->AddComponent<engine::InstancedMeshRenderer>(
        engine::meshes::Capsule(0.2f, 1.1f, 10, 6), figure);
    stand->SetInstances(std::move(crowd));
    stand->castShadows = crowdShadows;
}

// The window must come first, since the renderer is built on it. Locals are destroyed in reverse
// order, so the loop goes before the renderer it points to, and the renderer before its window.
void RenderMatchSizedScene(benchmark::State& state, bool submitOnly) {
    auto window = OpenBenchWindow(state);
    if (!window) return;
    engine::Renderer renderer(*window);
    engine::LoopSettings settings;
    settings.fixedFrameDelta = 0.02;
    engine::AppLoop loop(settings);
    loop.SetRenderer(&renderer);
    const bool crowdShadows = state.range(0) != 0;
    // The flag is captured by value, so the registered builder holds no reference to this
    // function's locals.
    engine::Scenes::Register("render bench", [crowdShadows](engine::Scene& scene) {
        BuildMatchSizedScene(scene, crowdShadows);
    });
    engine::Scenes::Load("render bench");
    // One untimed frame, so that work left over from loading and the first draw stays out of the
    // measurement.
    loop.RunFrame();
    for (auto _ : state) {
        loop.RunFrame();
        // The profile is in milliseconds and the benchmark library wants seconds, so 2.5 ms is
        // passed as 0.0025.
        if (submitOnly) state.SetIterationTime(renderer.profile().cpuMilliseconds / 1000);
    }
    // Both counters describe the last frame drawn and are not averages.
    state.counters["draw_calls"] = renderer.profile().drawCalls;
    state.counters["triangles"] = double(renderer.profile().triangles);
}

void BM_RenderSubmit(benchmark::State& state) {
    RenderMatchSizedScene(state, true);
}
// UseManualTime makes the library report the times given to SetIterationTime instead of its own
// clock. BM_RenderFrame leaves it out because it wants the whole frame.
BENCHMARK(BM_RenderSubmit)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RenderFrame(benchmark::State& state) {
    RenderMatchSizedScene(state, false);
}
BENCHMARK(BM_RenderFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
