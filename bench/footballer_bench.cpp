// Twelve dressed footballers animated and their skinned draws gathered each frame: the CPU
// side of a match's players (the GPU does the skinning).

#include <benchmark/benchmark.h>

#include <vector>

#include "content/players/dress_player.h"
#include "content/players/footballer.h"
#include "content/textures/register.h"
#include "engine/animation/animator.h"
#include "engine/scene.h"

namespace {

// Holds the scene and pointers into it. Add() appends to animators and bodies together, so the
// same index in both is the same footballer.
struct Team {
    Team() : scene("bench") {
        RegisterTextureGenerators();
        const char* states[] = {"idle_1", "idle_2", "idle_3", "idle_4",       "wall_1",
                                "wall_2", "jump_1", "walk_L", "run_shot_1_R", "sevinme"};
        Add(Players::Role::Keeper, "ready");
        Add(Players::Role::Keeper, "k_plonjon_sol");
        for (const char* state : states) Add(Players::Role::Field, state);
        // Room for 256 draws is set aside now, so the list does not have to grow during measured
        // frames unless a frame gathers more than that.
        items.reserve(256);
    }
    void Add(Players::Role role, const char* state) {
        engine::Object* footballer = Players::CreateFootballer(scene, state, role);
        // This team is a local that ends with the call, so nothing may hold on to the pointer
        // passed to DressPlayer.
        DataTeam team;
        team.forma1 = "stripes_green_yellow";
        Players::DressPlayer(footballer, &team, nullptr, {role == Players::Role::Keeper});
        auto* animator = footballer->GetComponent<engine::Animator>();
        animator->CrossFade(state, 0.3f);
        animators.push_back(animator);
        bodies.push_back(Players::BodyRenderer(footballer));
    }
    void Frame() {
        // Every skeleton is advanced before any draw is gathered, so the draws belong to this
        // frame's poses.
        for (engine::Animator* animator : animators) animator->Advance(1.0f / 60);
        // Clearing keeps the vector's capacity. Without it the draws of earlier frames would pile
        // up and the "draws" counter would grow with the iterations.
        items.clear();
        for (engine::SkinnedMeshRenderer* body : bodies) body->CollectDraws({}, items);
    }

    engine::Scene scene;
    std::vector<engine::Animator*> animators;
    std::vector<engine::SkinnedMeshRenderer*> bodies;
    std::vector<engine::DrawItem> items;
};

void BM_SkinnedFootballersPerFrame(benchmark::State& state) {
    Team team;
    team.Frame();
    for (auto _ : state) {
        team.Frame();
        benchmark::DoNotOptimize(team.items.data());
    }
    // The size left by the last frame, not a total over the run.
    state.counters["draws"] = double(team.items.size());
    state.SetItemsProcessed(state.iterations() * int64_t(team.bodies.size()));
}
BENCHMARK(BM_SkinnedFootballersPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
