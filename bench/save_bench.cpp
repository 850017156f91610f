// A full league season's career file: 380 matches, 25 players' statistics and a squad.
#include <benchmark/benchmark.h>

#include "competition/game_data.h"
#include "core/nrbf/decoder.h"
#include "core/nrbf/encoder.h"

namespace {

// Every value is computed from the loop index, so the encoder and the decoder work on the same
// record in every run and the byte count can be compared between builds.
GameData FullSeason() {
    GameData g;
    g.org_id = 2, g.week = 38, g.weekCount = 38, g.team_id = 14, g.score = 4321;
    for (int i = 0; i < 380; ++i) {
        auto m = std::make_shared<DataMatch>();
        // Ten matches a week: i = 0 to 9 fall in week 1 and i = 379 in week 38, which agrees with
        // weekCount.
        m->id = i + 1, m->grp_id = 1, m->durum = 1, m->hafta = i / 10 + 1;
        m->t1_id = i % 20 + 1, m->t2_id = (i * 7) % 20 + 1, m->skor1 = i % 5, m->skor2 = i % 3;
        g.matches.push_back(m);
    }
    for (int i = 0; i < 25; ++i) {
        auto s = std::make_shared<DataPlayerStats>();
        s->id = 1000 + i, s->mac = 38, s->sut = i, s->gol = i / 2;
        g.playerStats.push_back(s);
    }
    // The goalkeeper and the shooters use ids from the statistics above, which run from 1000 to
    // 1024.
    g.squad = std::make_shared<DataSquad>();
    g.squad->gk = 1000;
    g.squad->shooters = std::vector<int>{1001, 1002, 1003, 1004, 1005};
    return g;
}

void BM_EncodeFullSeason(benchmark::State& state) {
    GameData g = FullSeason();
    size_t bytes = 0;
    for (auto _ : state) {
        // ToNrbf is called inside the loop, so the time covers turning the record into nrbf
        // objects as well as writing the bytes.
        std::vector<uint8_t> encoded = nrbf::Encode(*g.ToNrbf(), nrbf::kLibraryName);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_EncodeFullSeason)->Unit(benchmark::kMicrosecond);

void BM_DecodeFullSeason(benchmark::State& state) {
    // Encoded once before timing. Each iteration then parses the same bytes and rebuilds a
    // GameData from the result, so both steps are measured.
    std::vector<uint8_t> encoded = nrbf::Encode(*FullSeason().ToNrbf(), nrbf::kLibraryName);
    for (auto _ : state) {
        std::string error;
        nrbf::ObjectRef root = nrbf::Decode(encoded, &error);
        auto g = GameData::FromNrbf(root, &error);
        benchmark::DoNotOptimize(g.get());
    }
}
BENCHMARK(BM_DecodeFullSeason)->Unit(benchmark::kMicrosecond);

}  // namespace
