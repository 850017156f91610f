// Generating the procedural textures: each family, the whole set, and what the first menu
// screens load (menu art, competition emblems, crests of one league).
#include <benchmark/benchmark.h>

#include "content/textures/register.h"
#include "data/data_manager.h"
#include "engine/resources.h"

namespace {

// Shared body of all the texture benchmarks. The generators are registered before the first load,
// and callers build their path lists beforehand, so neither is timed.
void LoadAll(benchmark::State& state, const std::vector<std::string>& paths) {
    RegisterTextureGenerators();
    DataManager::CreateOrg(1);  // the reference data is parsed once, outside the timing
    for (auto _ : state) {
        // Without this, every iteration after the first would find its textures in the cache and
        // measure only lookups. The clearing itself is part of the time.
        engine::resources::ClearCache();
        for (const std::string& path : paths)
            benchmark::DoNotOptimize(engine::resources::LoadTexture(path));
    }
    state.counters["textures"] = double(paths.size());
}

void BM_TextureFamily(benchmark::State& state, const std::string& family) {
    LoadAll(state, GeneratedTexturePaths()[family]);
}

void BM_AllTextures(benchmark::State& state) {
    std::vector<std::string> all;
    for (const auto& [family, paths] : GeneratedTexturePaths())
        all.insert(all.end(), paths.begin(), paths.end());
    LoadAll(state, all);
}
BENCHMARK(BM_AllTextures)->Unit(benchmark::kMillisecond);

void BM_FirstScreens(benchmark::State& state) {
    // Kept in a named variable because the insert below needs begin and end from the same vector.
    auto groups = GeneratedTexturePaths();
    std::vector<std::string> paths = groups["gui"];
    paths.insert(paths.end(), groups["emblems"].begin(), groups["emblems"].end());
    // One crest path per team of league 1; a team with id 14 gives "logos/club_14".
    for (const DataTeamPtr& team : DataManager::CreateTeams(1))
        paths.push_back("logos/club_" + std::to_string(team->id));
    LoadAll(state, paths);
}
BENCHMARK(BM_FirstScreens)->Unit(benchmark::kMillisecond);

// The argument serves as both the benchmark's name and, as a string, the key into
// GeneratedTexturePaths, so it must match a family name there exactly.
#define TEXTURE_FAMILY(name) \
    BENCHMARK_CAPTURE(BM_TextureFamily, name, #name)->Unit(benchmark::kMillisecond)
TEXTURE_FAMILY(flags);
TEXTURE_FAMILY(crests);
TEXTURE_FAMILY(badges);
TEXTURE_FAMILY(emblems);
TEXTURE_FAMILY(kits);
TEXTURE_FAMILY(portraits);
TEXTURE_FAMILY(numbers);
TEXTURE_FAMILY(balls);
TEXTURE_FAMILY(nets);
TEXTURE_FAMILY(grass);
TEXTURE_FAMILY(boards);
TEXTURE_FAMILY(gui);

}  // namespace
