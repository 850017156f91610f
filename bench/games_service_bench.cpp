// The desktop games service on a board of 10,000 scores: one post, and one read of the board as
// its view shows it. Both must stay well under 5 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log.h"
#include "services/local_games_service.h"

namespace {

constexpr int kScores = 10'000;
constexpr const char* kBoard = "setpiece.board.spanish_league";

struct Fixture {
    std::string dir;
    std::unique_ptr<LocalGamesService> service;

    Fixture() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "setpiece-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        service = std::make_unique<LocalGamesService>(dir + "/games.db", false);
        service->Authenticate(nullptr);
        for (int i = 0; i < kScores; ++i) service->ReportScore(kBoard, i * 7 % 5003, nullptr);
    }
    ~Fixture() {
        service.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_PostScore(benchmark::State& state) {
    Fixture fixture;
    int64_t score = 0;
    for (auto _ : state) {
        fixture.service->ReportScore(kBoard, ++score, nullptr);
    }
}
BENCHMARK(BM_PostScore)->Unit(benchmark::kMicrosecond);

void BM_OpenLeaderboard(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.service->Leaderboard(kBoard));
    }
}
BENCHMARK(BM_OpenLeaderboard)->Unit(benchmark::kMicrosecond);

}  // namespace
