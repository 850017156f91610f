/*
 * Times two plane geometry queries, a point-in-polygon test and the closest approach of two
 * segments. The inputs are built before the loops, and each iteration takes the next of 64 probe
 * points, wrapping at the end, so the result is an average over varied cases.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "match/geom.h"

namespace {

// A regular polygon around the penalty spot.
std::vector<glm::vec2> RegularPolygon(int vertices) {
    std::vector<glm::vec2> polygon;
    for (int i = 0; i < vertices; ++i) {
        // Four vertices give angles of 0, 90, 180 and 270 degrees, so the points are (49, 0), (44,
        // 5), (39, 0) and (44, -5).
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(vertices);
        polygon.emplace_back(44.0f + 5.0f * std::cos(angle), 5.0f * std::sin(angle));
    }
    return polygon;
}

// Probe points spread inside and around the polygon, so both outcomes are measured.
std::vector<glm::vec2> Probes() {
    std::vector<glm::vec2> probes;
    for (int i = 0; i < 64; ++i) {
        // x climbs evenly from 37 to 50.86 while y jumps about between -7 and 6.86. Since 37 is
        // odd, i * 37 % 64 takes each value once; probe 1 is (37.22, 1.14).
        probes.emplace_back(37.0f + 0.22f * static_cast<float>(i),
                            -7.0f + 0.22f * static_cast<float>((i * 37) % 64));
    }
    return probes;
}

void BM_PointInPolygon(benchmark::State& state) {
    const std::vector<glm::vec2> polygon = RegularPolygon(static_cast<int>(state.range(0)));
    const std::vector<glm::vec2> probes = Probes();
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Geom::PointInPolygon(probes[next], polygon));
        next = (next + 1) % probes.size();
    }
}
BENCHMARK(BM_PointInPolygon)->Arg(4)->Arg(16);

void BM_SegmentSegmentClosest(benchmark::State& state) {
    const Segment goalLine{{55.0f, -3.75f}, {55.0f, 3.75f}};
    const std::vector<glm::vec2> probes = Probes();
    const glm::vec2 spot(44.0f, 0.0f);
    size_t next = 0;
    for (auto _ : state) {
        glm::vec2 crossing;
        // The shift puts every end at x = 57 or more, past the line at 55. Probe 1 crosses it at y
        // of about 0.95, inside the segment, and probe 0 at about -5.9, outside.
        const Segment shot{spot, probes[next] + glm::vec2(20.0f, 0.0f)};
        benchmark::DoNotOptimize(Geom::SegmentSegmentClosest(shot, goalLine, false, crossing));
        benchmark::DoNotOptimize(crossing);
        next = (next + 1) % probes.size();
    }
}
BENCHMARK(BM_SegmentSegmentClosest);

}  // namespace
