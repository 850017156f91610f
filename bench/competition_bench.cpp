/*
 * Times creating a fixture and playing a whole season on invented clubs, with no user match or
 * saving involved. LeagueTeams builds the clubs outside the timed loops, and both benchmarks seed
 * Geom first so that runs are repeatable. The season benchmark sets League up anew in each
 * iteration, then plays, advances and ranks one week at a time.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "competition/fixture.h"
#include "competition/league.h"
#include "match/geom.h"

namespace {

// Strengths spread over all three classes, as in a real league.
std::vector<DataTeamPtr> LeagueTeams(int count) {
    std::vector<DataTeamPtr> teams;
    for (int id = 1; id <= count; ++id) {
        auto team = std::make_shared<DataTeam>();
        team->id = id;
        // Names run against the ids: with 20 clubs, id 1 is "Club 20" and id 20 is "Club 1", so
        // sorting by name and by id give different orders.
        team->ad = "Club " + std::to_string(count + 1 - id);
        // Gives 60 to 99 without long runs of equals: ids 1, 2 and 3 get 97, 94 and 91. As 37 and
        // 40 share no factor, values repeat only after 40 clubs.
        team->guc = team->guc1 = 60 + (id * 37) % 40;
        teams.push_back(team);
    }
    return teams;
}

auto MakeOrg() {
    auto org = std::make_shared<DataOrg>();
    org->num = 1;
    return org;
}

// A home-and-away season of N teams, created and then simulated and ranked week by week.
void BM_SimulateSeason(benchmark::State& state) {
    Geom::Seed(20);
    const std::vector<DataTeamPtr> clubs = LeagueTeams(static_cast<int>(state.range(0)));
    const DataOrgPtr org = MakeOrg();
    for (auto _ : state) {
        League::Initialize(nullptr, org);
        // A fresh copy keeps the order of clubs untouched between iterations. Only the pointers
        // are copied, so the team objects themselves are shared.
        std::vector<DataTeamPtr> teams = clubs;
        const GroupManagerPtr season = League::CreateGroup(Phase::none, teams, 2);
        for (int week = 1; week <= season->weekCount(); ++week) {
            season->PlayWeekMatches(week, false, true);
            season->IncWeek();
            season->UpdateStats();
        }
        benchmark::DoNotOptimize(season->stats.front());
    }
}
BENCHMARK(BM_SimulateSeason)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Unit(benchmark::kMicrosecond);

void BM_CreateFixture(benchmark::State& state) {
    Geom::Seed(18);
    const std::vector<DataTeamPtr> teams = LeagueTeams(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(DataManager::CreateFixture(teams, 2));
}
BENCHMARK(BM_CreateFixture)->Arg(4)->Arg(20);

}  // namespace
