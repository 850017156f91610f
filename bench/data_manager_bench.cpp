// Factory calls on the parsed reference data, as screens and competition set-up make them.
#include <benchmark/benchmark.h>

#include "data/data_manager.h"

namespace {

void BM_CreateTeamsOfLeague(benchmark::State& state) {
    DataManager::CreateOrg(1);  // parses the documents once
    for (auto _ : state) benchmark::DoNotOptimize(DataManager::CreateTeams(1));
}
BENCHMARK(BM_CreateTeamsOfLeague)->Unit(benchmark::kMicrosecond);

void BM_CreatePlayersOfClub(benchmark::State& state) {
    DataManager::CreateOrg(1);
    for (auto _ : state) benchmark::DoNotOptimize(DataManager::CreatePlayers(1));
}
BENCHMARK(BM_CreatePlayersOfClub)->Unit(benchmark::kMicrosecond);

}  // namespace
