// One step of the goal's cloth net: at rest, and with the ball pressing into the back.

#include <benchmark/benchmark.h>

#include <array>

#include "content/meshes/goal_net.h"
#include "engine/cloth/cloth.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace {

void ClothStep(benchmark::State& state) {
    engine::Scene scene("cloth bench");
    const Meshes::GoalNetMesh net = Meshes::GoalNet(Meshes::goal::kClothNetCell);
    auto* cloth = scene.CreateObject("net")->AddComponent<engine::Cloth>();
    cloth->Build(*net.mesh, net.pinned);
    engine::Object* ball = scene.CreateObject("ball");
    auto* skin = ball->AddComponent<engine::SphereCollider>();
    skin->radius = 0.15f;
    skin->enabled = false;
    const bool touching = state.range(0) != 0;
    ball->transform().SetPosition(touching ? glm::vec3(56.55f, 1, 0) : glm::vec3(0, 10, 0));
    const std::array spheres = {skin};
    cloth->SetSpheres(spheres);
    int step = 0;
    const auto advance = [&] {
        // The ball rocks in and out of the back so the contact never settles.
        if (touching) ball->transform().SetPosition({56.5f + 0.1f * float(step++ % 8) / 8, 1, 0});
        cloth->Simulate(engine::Time::fixedDeltaTime());
    };
    // Five seconds first: a net at rest has settled from its built shape.
    for (int i = 0; i < 250; ++i) advance();
    for (auto _ : state) advance();
    state.counters["points"] = cloth->pointCount();
    state.counters["asleep"] = cloth->asleep();
}
BENCHMARK(ClothStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
