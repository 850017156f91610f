// Every layout under content/ui/ read as the start-up does: parsed from its text (what each of
// the content check's and the screens' loads did), and loaded again once parsed (a copy of
// the first tree: what the screens' loads after the content check now cost).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/layout_loader.h"
#include "engine/resources.h"

namespace {

std::vector<std::string> LayoutPaths() {
    engine::resources::SetSearchRoots(engine::resources::DefaultSearchRoots());
    std::vector<std::string> paths;
    for (const auto& root : engine::resources::SearchRoots()) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(root / "ui", error)) {
            if (entry.path().extension() == ".json") {
                paths.push_back("ui/" + entry.path().stem().string());
            }
        }
    }
    return paths;
}

void BM_ParseEveryLayout(benchmark::State& state) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const std::string& path : LayoutPaths()) {
        if (std::optional<std::string> text = engine::resources::LoadText(path)) {
            texts.emplace_back(path, std::move(*text));
        }
    }
    for (auto _ : state) {
        for (const auto& [path, text] : texts) {
            benchmark::DoNotOptimize(engine::gui::ParseLayout(text, path));
        }
    }
    state.counters["layouts"] = double(texts.size());
}
BENCHMARK(BM_ParseEveryLayout)->Unit(benchmark::kMillisecond);

void BM_LoadEveryLayoutAgain(benchmark::State& state) {
    const std::vector<std::string> paths = LayoutPaths();
    for (const std::string& path : paths) engine::gui::LoadLayout(path);
    for (auto _ : state) {
        for (const std::string& path : paths) {
            benchmark::DoNotOptimize(engine::gui::LoadLayout(path));
        }
    }
    state.counters["layouts"] = double(paths.size());
}
BENCHMARK(BM_LoadEveryLayoutAgain)->Unit(benchmark::kMillisecond);

}  // namespace
