// The match as the game runs it: the "stadium" scene with its whole crowd and "game1" on top,
// registered as the game registers them, a friendly set up as the quick match does and
// started in free kicks. Measured once the first free kick is being lined up (ball, wall,
// keepers, the kicker):
//   headless      a frame of the loop without drawing: physics, animation and behaviour, with
//                 the physics share, the heap allocations per frame and the peak resident size
//   1280x720      the same offscreen, with the main thread's CPU time split into the game's
//                 logic and the renderer's submission (the GL driver's own threads excluded);
//                 /2 with twice the rows of spectators

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/sounds/register.h"
#include "content/textures/register.h"
#include "core/app.h"
#include "core/data_file.h"
#include "core/settings.h"
#include "engine/allocation_counter.h"
#include "engine/app_loop.h"
#include "engine/audio/audio_output.h"
#include "engine/loop_profile.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render_hook.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/window.h"
#include "match/game.h"
#include "match/geom_random.h"
#include "math/cosmetic_random.h"
#include "modes/freekick/friendly_setup.h"
#include "modes/freekick/game1_scene.h"
#include "modes/freekick/match_scenes.h"
#include "modes/freekick/menu_oyun_modu.h"
#include "offscreen_window.h"
#include "stadium/crowd.h"
#include "stadium/stadium_data.h"
#include "stadium/stadium_scene.h"
#include "ui/framework/game_gui.h"

namespace {

double ThreadCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The renderer, with the main thread's CPU time it takes.
class TimedRenderer : public engine::RenderHook {
  public:
    explicit TimedRenderer(engine::Renderer& renderer) : _renderer(renderer) {}
    void Render() override {
        const double start = ThreadCpuMilliseconds();
        _renderer.Render();
        cpuMilliseconds += ThreadCpuMilliseconds() - start;
    }
    double cpuMilliseconds = 0;

  private:
    engine::Renderer& _renderer;
};

// A copy of the stadium's file with crowdFactor times the rows of spectators in each section,
// in a folder searched before the game's content; empty for the stadium as it ships.
std::filesystem::path CrowdedStadiumRoot(int crowdFactor) {
    if (crowdFactor <= 1) return {};
    const std::optional<std::string> text = engine::resources::LoadText(kStadiumDataPath);
    if (!text) return {};
    nlohmann::json stadium = nlohmann::json::parse(*text, nullptr, false);
    if (!stadium.is_object() || !stadium.contains("sections")) return {};
    for (nlohmann::json& section : stadium["sections"]) {
        // The last repeat lays the rows, one behind and above the other.
        if (section.contains("repeat") && !section["repeat"].empty()) {
            nlohmann::json& rows = section["repeat"].back();
            rows["count"] = rows["count"].get<int>() * crowdFactor;
        }
    }
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / "setpiece-bench-crowd";
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / (std::string(kStadiumDataPath) + ".json")) << stadium.dump();
    return root;
}

// Sets the process up as the game's main does, then loads the match and starts free kicks.
void LoadFreeKickMatch(engine::AppLoop& loop, int crowdFactor = 1) {
    Geom::Seed(1);
    Cosmetic::Seed(Cosmetic::SeedFor(1));
    App::Initialize();
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "setpiece-bench";
    std::filesystem::remove_all(data);
    DataFile::Configure(DataFile::DesktopPlatform(data.string()));
    (void)Settings::Load();
    engine::resources::SetSearchRoots(engine::resources::DefaultSearchRoots());
    if (const std::filesystem::path crowded = CrowdedStadiumRoot(crowdFactor); !crowded.empty()) {
        std::vector<std::filesystem::path> roots = engine::resources::DefaultSearchRoots();
        roots.insert(roots.begin(), crowded);
        engine::resources::SetSearchRoots(roots);
    }
    Sounds::RegisterSoundGenerators();
    RegisterTextureGenerators();
    engine::audio::Open(true);
    engine::Camera::SetScreenSize({1280, 720});
    RegisterMatchScenes();
    SetupFriendly(0, 0, true);
    Game::scene = kGame1SceneName;
    engine::Scenes::Load(kStadiumSceneName);
    // The mode screen opens with the match scene; then the free kick is lined up.
    for (int frame = 0; frame < 600 && !Menu_OyunModu::current; ++frame) loop.RunFrame();
    if (Menu_OyunModu::current) Menu_OyunModu::current->SetGameModeAndStart(GameMode::freeKick);
    for (int frame = 0; frame < 300; ++frame) loop.RunFrame();
}

void Count(benchmark::State& state) {
    state.counters["spectators"] = double(Crowd::spectators().size());
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
    state.counters["free_kick"] = Game::mode == GameMode::freeKick;
}

void BM_FreeKickHeadlessFrame(benchmark::State& state) {
    engine::Physics physics;
    engine::LoopSettings settings;
    settings.fixedFrameDelta = 1.0 / 60;
    engine::AppLoop loop(settings);
    loop.SetPhysics(&physics);
    LoadFreeKickMatch(loop);
    int64_t allocations = 0;
    for (auto _ : state) {
        const bench::AllocationCount count;
        loop.RunFrame();
        allocations += count.count();
    }
    Count(state);
    // The profile reads the clock around every call, so it gets frames of its own: the
    // shares of the physics steps and of the components' callbacks.
    engine::LoopProfile profile;
    loop.SetProfile(&profile);
    for (int frame = 0; frame < 120; ++frame) loop.RunFrame();
    loop.SetProfile(nullptr);
    state.counters["physics_ms"] = profile.physicsSeconds * 1e3 / double(profile.frames);
    state.counters["callbacks_ms"] = profile.ComponentSeconds() * 1e3 / double(profile.frames);
    state.counters["allocs/frame"] = double(allocations) / double(state.iterations());
}
BENCHMARK(BM_FreeKickHeadlessFrame)->Unit(benchmark::kMillisecond);

// range(0): how many times the stadium's rows of spectators.
void BM_FreeKickFrame720p(benchmark::State& state) {
    auto window = OpenBenchWindow(state);
    if (!window) return;
    engine::Renderer renderer(*window);
    TimedRenderer timed(renderer);
    game_gui::Attach(&renderer);
    engine::Physics physics;
    engine::LoopSettings settings;
    settings.fixedFrameDelta = 1.0 / 60;
    engine::AppLoop loop(settings);
    loop.SetPhysics(&physics);
    loop.SetRenderer(&timed);
    LoadFreeKickMatch(loop, int(state.range(0)));
    timed.cpuMilliseconds = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double start = ThreadCpuMilliseconds();
        loop.RunFrame();
        cpu += ThreadCpuMilliseconds() - start;
    }
    const double frames = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["cpu_ms"] = cpu / frames;
    state.counters["submit_cpu_ms"] = timed.cpuMilliseconds / frames;
    state.counters["logic_cpu_ms"] = (cpu - timed.cpuMilliseconds) / frames;
    state.counters["draw_calls"] = renderer.profile().drawCalls;
    Count(state);
}
BENCHMARK(BM_FreeKickFrame720p)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
