// Whole competitions through the same start, next-match and end-of-match code as the game.
// "No files" runs have no persistent directory, so every save stops before encoding.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "competition/competition_setup.h"
#include "competition/league.h"
#include "competition/match_end.h"
#include "competition/tournament.h"
#include "competition/tournament_start.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "data/squads.h"
#include "engine/log.h"
#include "match/geom_random.h"

namespace {

// Drops log messages for as long as it lives. Each benchmark declares it first, so it is destroyed
// last and the sink stays in place while the other locals are torn down.
struct QuietLog {
    QuietLog() {
        engine::log::SetSink([](engine::log::Level, const std::string&) {});
    }
    ~QuietLog() { engine::log::SetSink(nullptr); }
};

// The configuration is global and outlives the benchmark that set it, so each benchmark calls this
// before it creates any data.
void UseDirectory(const std::string& dir) {
    DataFile::Configure({false, "", "bench", dir});
}

// The user wins 2-1 at home or 1-2 away.
void PlayUserMatch(MatchMode mode) {
    DataMatchPtr match = NextMatch::Prepare(mode);
    // A null match means there was nothing to prepare, and then neither the save nor the ranking
    // takes place.
    if (!match) return;
    MatchOutcome outcome;
    outcome.userIsHome = match->t1_id == User.team->id;
    outcome.homeGoals = outcome.userIsHome ? 2 : 1;
    outcome.awayGoals = outcome.userIsHome ? 1 : 2;
    outcome.offensiveXP = 6;
    (void)MatchEnd::SaveGame(outcome);
    League::UpdateAllGroupsStats();
}

// Starts the competition afresh with the first team as the user's, then plays until the group is
// complete, so it can be called again with the same org and teams. The list must not be empty.
void PlaySeason(const DataOrgPtr& org, const std::vector<DataTeamPtr>& teams) {
    (void)LeagueStart::DoStart(org, teams[0], teams, 2);
    while (!League::group()->isCompleted()) PlayUserMatch(MatchMode::league);
}

void BM_LeagueSeasonNoFiles(benchmark::State& state) {
    QuietLog quiet;
    UseDirectory("");
    // Seeded once, ahead of the set-up and outside the loop: each run begins from the same random
    // state, while successive seasons carry on along the sequence instead of repeating one.
    Geom::Seed(1);
    DataOrgPtr org = DataManager::CreateOrg("SL");
    auto teams = NewOrg::StartNewOrg(*org);
    for (auto _ : state) PlaySeason(org, teams);
}
BENCHMARK(BM_LeagueSeasonNoFiles)->Unit(benchmark::kMillisecond);

void BM_LeagueSeasonSavingEveryMatch(benchmark::State& state) {
    QuietLog quiet;
    auto dir = std::filesystem::temp_directory_path() / "setpiece-bench-saves";
    std::filesystem::create_directories(dir);
    UseDirectory(dir.string());
    Geom::Seed(1);
    DataOrgPtr org = DataManager::CreateOrg("SL");
    auto teams = NewOrg::StartNewOrg(*org);
    for (auto _ : state) PlaySeason(org, teams);
    // The saves are removed after the timed loop, and the configuration is then pointed away from
    // the deleted folder so that later code does not write there.
    std::filesystem::remove_all(dir);
    UseDirectory("");
}
BENCHMARK(BM_LeagueSeasonSavingEveryMatch)->Unit(benchmark::kMillisecond);

// A home-and-away season of the first N clubs of the reference data: the table is ranked after
// every week, so this shows how the end-of-match step grows with the league.
void BM_LeagueSeasonOfClubs(benchmark::State& state) {
    QuietLog quiet;
    UseDirectory("");
    Geom::Seed(3);
    DataOrgPtr org = DataManager::CreateOrg("SL");
    auto teams = DataManager::CreateTeams(TeamType::club);
    // Keeps the first N clubs. A resize beyond the number created would append null teams, so the
    // largest argument below must not exceed the clubs in the data.
    teams.resize(static_cast<size_t>(state.range(0)));
    for (auto _ : state) PlaySeason(org, teams);
    // Read from the last season played. Twenty clubs meeting twice need 2 x 19 = 38 weeks.
    state.counters["weeks"] = League::group()->weekCount();
}
BENCHMARK(BM_LeagueSeasonOfClubs)
    ->Arg(20)
    ->Arg(40)
    ->Arg(80)
    ->Arg(160)
    ->Unit(benchmark::kMillisecond);

void BM_ClubCupRunNoFiles(benchmark::State& state) {
    QuietLog quiet;
    UseDirectory("");
    Geom::Seed(2);
    DataOrgPtr cl = DataManager::CreateOrg("CL");
    DataOrgPtr league = DataManager::CreateOrg("SL");
    for (auto _ : state) {
        // The three calls depend on each other: the entry made here is given its groups next, and
        // only then started.
        auto entry = TournamentStart::StartTournament(0, league, cl, 1, {});
        TournamentStart::DoCreateGroups(entry);
        (void)TournamentStart::DoStart(entry);
        for (;;) {
            Tournament::CheckTournamentStatus();
            // Fetched again on each pass, after the status check, because the group depends on the
            // current phase. The test below looks at eliminated first, so the group is not
            // dereferenced once the user is out.
            auto group = League::GetGroup(League::phase, User.team->id);
            if (League::eliminated || (League::phase == Phase::final && group->isCompleted())) {
                break;
            }
            PlayUserMatch(MatchMode::tournament);
        }
    }
}
BENCHMARK(BM_ClubCupRunNoFiles)->Unit(benchmark::kMillisecond);

}  // namespace
