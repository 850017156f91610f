// One 60 Hz frame of the match's animated footballers: two keepers and ten field players, each
// sampling, cross-fading and posing its skeleton. Reports heap allocations per frame, which
// should stay at zero.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/allocation_counter.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/scene.h"

namespace {

// Builds the twelve animated bodies once, so that Frame() does nothing but advance them. The raw
// pointers in animators refer to components created in scene, so they are usable only as long as
// scene is.
struct Squad {
    Squad() : scene("bench") {
        auto skeleton = engine::animations::LoadSkeleton("animation/humanoid");
        auto keeper = engine::animations::LoadController("animation/controllers/keeper");
        auto player = engine::animations::LoadController("animation/controllers/player");
        const char* keeperStates[] = {"ready", "k_plonjon_sol"};
        const char* playerStates[] = {"idle_1", "idle_2", "idle_3", "idle_4",       "wall_1",
                                      "wall_2", "jump_1", "walk_L", "run_shot_1_R", "sevinme"};
        // The two keepers are added without root motion and the ten field players with it, so both
        // settings of applyRootMotion are part of the measured frame.
        for (const char* state : keeperStates) Add(skeleton, keeper, state, false);
        for (const char* state : playerStates) Add(skeleton, player, state, true);
    }
    void Add(const engine::SkeletonRef& skeleton, const engine::AnimatorControllerRef& controller,
             const char* state, bool rootMotion) {
        auto* animator = scene.CreateObject("body")->AddComponent<engine::Animator>(skeleton);
        animator->SetController(controller);
        animator->applyRootMotion = rootMotion;
        animator->computeSkinning = true;
        animator->CrossFade(state, 0.3f);
        animators.push_back(animator);
    }
    void Frame() {
        for (engine::Animator* animator : animators) animator->Advance(1.0f / 60);
    }

    engine::Scene scene;
    std::vector<engine::Animator*> animators;
};

void BM_AnimateTwelveFootballers(benchmark::State& state) {
    Squad squad;
    // One frame runs before counting starts, so storage that the animators set up on their first
    // Advance is not charged to the measured frames.
    squad.Frame();
    const bench::AllocationCount allocations;
    for (auto _ : state) squad.Frame();
    // The right side is evaluated before the counters entry is created, so the allocation for that
    // entry is not in the figure.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(allocations.count()) / double(state.iterations()));
    // Two keepers and ten players make 12 items per iteration, so the reported rate is footballers
    // per second, not frames.
    state.SetItemsProcessed(state.iterations() * int64_t(squad.animators.size()));
}
BENCHMARK(BM_AnimateTwelveFootballers)->Unit(benchmark::kMicrosecond);

}  // namespace
