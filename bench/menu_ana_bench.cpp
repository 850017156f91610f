// The home screen's first show with every save slot in use: each league season with its club
// cup, each national-team cup with its final tournament (every competition id the reference
// data has; the others are looked for and missed), all read, checked and put in the leagues
// tab's grid, then one headless frame to lay it out.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "competition/competition_setup.h"
#include "competition/league.h"
#include "competition/match_end.h"
#include "competition/tournament_start.h"
#include "content/textures/register.h"
#include "context/game_context.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "data/squads.h"
#include "engine/app_loop.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "match/geom_random.h"
#include "ui/framework/grid_controller.h"
#include "ui/screens/menu_ana.h"
#include "ui/screens/menu_scene.h"

namespace {

// Weeks into the season, the user winning at home and losing away.
void PlayWeeks(int weeks) {
    for (int w = 0; w < weeks; ++w) {
        DataMatchPtr match = NextMatch::Prepare(MatchMode::league);
        if (!match) return;
        MatchOutcome outcome;
        outcome.userIsHome = match->t1_id == User.team->id;
        outcome.homeGoals = 2;
        outcome.awayGoals = 1;
        (void)MatchEnd::SaveGame(outcome);
    }
}

void EnterTournament(const DataOrgPtr& parent, const DataOrgPtr& org,
                     const std::vector<int>& excluded) {
    auto entry =
        TournamentStart::StartTournament(League::score, parent, org, User.team->id, excluded);
    if (TournamentStart::DoCreateGroups(entry)) (void)TournamentStart::DoStart(entry);
}

// Both files of every competition that starts a career.
void FillEverySlot() {
    int cup = 0;
    for (const DataOrgPtr& org : DataManager::CreateOrgs(TeamType::all)) {
        auto teams = NewOrg::StartNewOrg(*org);
        if (teams.empty()) continue;
        if (org->takim_tur == TeamType::club && org->num == 1) {
            (void)LeagueStart::DoStart(org, teams[0], teams, 2);
            PlayWeeks(10);
            EnterTournament(League::org, DataManager::CreateOrg(++cup % 2 ? "CL" : "EL"), {});
        } else if (org->takim_tur == TeamType::national &&
                   CupStart::CreatePlayoff(org, teams[0], teams)) {
            (void)CupStart::DoStart(org, teams[0]);
            std::vector<int> opponents;
            for (const auto& group : League::groups) {
                for (const DataTeamPtr& t : group->teams) {
                    if (t->id != User.team->id) opponents.push_back(t->id);
                }
            }
            EnterTournament(League::org, League::org, opponents);
        }
    }
}

void BM_HomeScreenListsEverySlot(benchmark::State& state) {
    engine::log::SetSink([](engine::log::Level, const std::string&) {});
    const auto dir = std::filesystem::temp_directory_path() / "setpiece-bench-home";
    std::filesystem::remove_all(dir);
    DataFile::Configure(DataFile::DesktopPlatform(dir.string()));
    Geom::Seed(1);
    RegisterTextureGenerators();
    FillEverySlot();
    // A fresh start: only the files are left.
    GameContext::Reset();
    League::Initialize(nullptr, nullptr);

    engine::LoopSettings settings;
    settings.fixedFrameDelta = 1.0 / 60;
    {
        engine::AppLoop loop(settings);
        engine::Scenes::Register(kMenuSceneName, BuildMenuScene);
        engine::Scenes::Load(kMenuSceneName);
        for (int frame = 0; frame < 120; ++frame) loop.RunFrame();
        Menu_Ana* home = Menu_Ana::current;
        if (!home || !home->isVisible()) {
            state.SkipWithError("the home screen did not come up");
            return;
        }
        for (auto _ : state) {
            home->Close();
            home->ResetFirstShow();
            home->Show();
            home->OnMenuClick(Menu_Ana::kLeagues);
            loop.RunFrame();
        }
        state.counters["league_rows"] = double(home->grid->rows().size());
        home->OnMenuClick(Menu_Ana::kCups);
        state.counters["cup_rows"] = double(home->grid->rows().size());
    }
    int files = 0;
    for ([[maybe_unused]] const auto& file : std::filesystem::directory_iterator(dir)) ++files;
    state.counters["files"] = files;
    std::filesystem::remove_all(dir);
    DataFile::Configure({false, "", "bench", ""});
    engine::log::SetSink(nullptr);
}
BENCHMARK(BM_HomeScreenListsEverySlot)->Unit(benchmark::kMillisecond);

}  // namespace
