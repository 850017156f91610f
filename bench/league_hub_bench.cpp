// Opening a saved league career and showing its hub, as the home screen does: the career read
// from its file and rebuilt, the hub's first show (the standings ranked), its standings panel
// (both table grids and the week's fixtures), and the GUI laid out and drawn once. The menu
// scene is the game's own, headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "competition/competition_setup.h"
#include "competition/game_data.h"
#include "competition/league.h"
#include "competition/match_end.h"
#include "competition/saved_games.h"
#include "content/textures/register.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "data/squads.h"
#include "engine/app_loop.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scripted_input.h"
#include "match/geom_random.h"
#include "ui/framework/game_gui.h"
#include "ui/framework/grid_controller.h"
#include "ui/screens/menu_lig.h"
#include "ui/screens/menu_puan_durumu.h"
#include "ui/screens/menu_scene.h"

namespace {

// Half of a 20-team season played, the user winning 2-1.
bool SaveHalfSeason() {
    DataOrgPtr org = DataManager::CreateOrg("SL");
    auto teams = NewOrg::StartNewOrg(*org);
    if (!LeagueStart::DoStart(org, teams[4], teams, 2).ok()) return false;
    for (int week = 0; week < 19; ++week) {
        DataMatchPtr match = NextMatch::Prepare(MatchMode::league);
        if (!match) return false;
        MatchOutcome outcome;
        outcome.userIsHome = match->t1_id == User.team->id;
        outcome.homeGoals = outcome.userIsHome ? 2 : 1;
        outcome.awayGoals = outcome.userIsHome ? 1 : 2;
        if (!MatchEnd::SaveGame(outcome).ok()) return false;
    }
    return true;
}

void BM_OpenLeagueCareerToHub(benchmark::State& state) {
    engine::log::SetSink([](engine::log::Level, const std::string&) {});
    const auto dir = std::filesystem::temp_directory_path() / "setpiece-bench-league-hub";
    std::filesystem::remove_all(dir);
    DataFile::Configure(DataFile::DesktopPlatform(dir.string()));
    Geom::Seed(3);
    RegisterTextureGenerators();
    if (!SaveHalfSeason()) {
        state.SkipWithError("the career could not be saved");
        return;
    }
    const std::string file = GameData::FileName(League::orgId(), 0);

    engine::LoopSettings settings;
    settings.fixedFrameDelta = 1.0 / 60;
    auto loop = std::make_unique<engine::AppLoop>(settings);
    engine::ScriptedInput input{{1280, 720}};
    loop->SetInput(&input);
    engine::Scenes::Register(kMenuSceneName, BuildMenuScene);
    engine::Scenes::Load(kMenuSceneName);
    loop->RunFrame();
    Menu_Lig* hub = Menu_Lig::current;
    Menu_PuanDurumu* standings = Menu_PuanDurumu::current;

    for (auto _ : state) {
        auto record = DataFile::LoadClass<GameData>(file);
        if (!record || SavedGames::Open(*record) != SavedGames::Opened::league) {
            state.SkipWithError("the career could not be opened");
            break;
        }
        hub->Close();
        hub->ResetFirstShow();
        hub->Show();
        hub->OnMenuClick(0);
        benchmark::DoNotOptimize(game_gui::stage().Draw().quads().size());
    }
    state.counters["table_rows"] =
        double(standings->grid_standing1->rows().size() + standings->grid_standing2->rows().size());
    loop.reset();
    std::filesystem::remove_all(dir);
    // No persistent directory: nothing is written after the run.
    DataFile::Configure({false, "", "bench", ""});
    engine::log::SetSink(nullptr);
}
BENCHMARK(BM_OpenLeagueCareerToHub)->Unit(benchmark::kMillisecond);

}  // namespace
