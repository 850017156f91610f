// The standings kept from week to week against a plain recount of every match: the same rows,
// in the same order (level rows included), with the same marks.
#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "career_fixture.h"
#include "competition/compare_names.h"
#include "competition/competition_setup.h"
#include "competition/game_data.h"
#include "competition/match_end.h"
#include "competition/tournament.h"
#include "competition/tournament_start.h"
#include "core/data_file.h"
#include "team_builders.h"

namespace {

// The ranking as it was first written: every row reloaded from a scan of all the matches, then
// one stable sort, so level rows keep the order of the ranking before.
class Recount {
  public:
    explicit Recount(const GroupManager& group) : _group(group) {
        for (const DataTeamPtr& team : group.teams) {
            if (!team) continue;
            auto row = std::make_shared<DataMatchStats>();
            row->team = team;
            row->takim_id = team->id;
            _rows.push_back(std::move(row));
        }
    }

    void Rank(int lastWeek, bool byName) {
        for (const DataMatchStatsPtr& row : _rows) {
            std::vector<DataMatchPtr> played;
            for (const DataMatchPtr& m : _group.matches) {
                if (m && m->durum == 1 && m->hafta <= lastWeek &&
                    (m->t1_id == row->takim_id || m->t2_id == row->takim_id)) {
                    played.push_back(m);
                }
            }
            row->Load(played);
        }
        std::stable_sort(_rows.begin(), _rows.end(), [byName](const auto& x, const auto& y) {
            return byName ? CompareNames(x->team->ad, y->team->ad) < 0 : x->CompareTo(*y) < 0;
        });
        int position = 1;
        for (const DataMatchStatsPtr& row : _rows) {
            row->up = position < row->num    ? PtsUp::up
                      : position == row->num ? PtsUp::fix
                                             : PtsUp::down;
            row->num = position++;
        }
    }
    // What UpdateStats did: every played match, by name before the first week.
    void Update() { Rank(INT_MAX, _group.GetWeek() == 0); }
    void Replay() {
        for (int week = 0; week <= _group.GetWeek(); ++week) Rank(week, week == 0);
    }

    const std::vector<DataMatchStatsPtr>& rows() const { return _rows; }

  private:
    const GroupManager& _group;
    std::vector<DataMatchStatsPtr> _rows;
};

using Line = std::tuple<int, int, int, int, int, int, int, int, int, int, int>;

std::vector<Line> Table(const std::vector<DataMatchStatsPtr>& rows) {
    std::vector<Line> lines;
    for (const DataMatchStatsPtr& r : rows) {
        lines.emplace_back(r->takim_id, r->num, static_cast<int>(r->up), r->o, r->g, r->b, r->m,
                           r->a, r->y, r->av, r->p);
    }
    return lines;
}

// The table without the marks, which say how the last ranking moved the rows.
std::vector<Line> Order(const std::vector<DataMatchStatsPtr>& rows) {
    std::vector<Line> lines = Table(rows);
    for (Line& line : lines) std::get<2>(line) = 0;
    return lines;
}

// Strengths over all three classes; every third name repeats another, so level rows that the
// names cannot order show up from the first ranking on.
std::vector<DataTeamPtr> Teams(int count) {
    std::vector<DataTeamPtr> teams;
    for (int id = 1; id <= count; ++id) {
        const int named = id % 3 == 0 ? id - 1 : id;
        teams.push_back(MakeTeam(id, "Club " + std::to_string(named), 60 + (id * 37) % 40));
    }
    return teams;
}

TEST(Ranking, WeekByWeekMatchesARecountOfEveryMatch) {
    struct Case {
        unsigned seed;
        int teams, periods;
        bool draws;
    };
    const Case cases[] = {{1, 2, 2, false}, {2, 3, 2, true},   {3, 4, 1, true},  {4, 7, 2, true},
                          {5, 20, 2, true}, {6, 21, 1, false}, {7, 40, 2, true}, {8, 18, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", " << c.teams << " teams");
        Geom::Seed(c.seed);
        GroupManager group;
        group.Create(Teams(c.teams), c.periods);
        Recount recount(group);
        recount.Update();
        ASSERT_EQ(Table(group.stats), Table(recount.rows()));
        for (int week = 1; week <= group.weekCount(); ++week) {
            group.PlayWeekMatches(week, c.seed % 2 == 1, c.draws);
            group.IncWeek();
            // The user's match is recorded over its simulated result after the rest of the week.
            const std::vector<DataMatchPtr> played = group.GetWeekMatches(week);
            if (!played.empty()) {
                played.front()->skor1 = week % 3;
                played.front()->skor2 = week % 2;
            }
            // Some weeks are ranked twice, with a result changed in between, some not at all
            // until the next ranking.
            const int rankings = week % 5 == 0 ? 2 : (week % 4 == 1 ? 0 : 1);
            for (int i = 0; i < rankings; ++i) {
                if (i == 1) played.back()->skor2 += 2;
                group.UpdateStats();
                recount.Update();
                ASSERT_EQ(Table(group.stats), Table(recount.rows())) << "week " << week;
            }
        }
        // Back to an earlier week, as a group whose counter is set anew.
        group.SetWeek(group.weekCount() / 2);
        group.UpdateStats();
        recount.Rank(group.weekCount() / 2, false);
        EXPECT_EQ(Table(group.stats), Table(recount.rows()));
    }
}

using CareerRanking = CareerTest;

// Every group against its own recount, which starts from the group's first ranking by name;
// `ranked` says whether the tables have been ranked again since the last look.
void ExpectRecountedTables(std::map<const GroupManager*, Recount>& recounts, bool ranked) {
    for (const GroupManagerPtr& g : League::groups) {
        auto [at, fresh] = recounts.try_emplace(g.get(), *g);
        if (fresh) at->second.Rank(0, true);
        if (ranked) at->second.Update();
        ASSERT_EQ(Table(g->stats), Table(at->second.rows())) << "group " << g->id;
    }
}

// Reopens the career from its file, as the game does after a restart; each table comes back
// in the order it had, with the marks of its last week, as a recount replayed week by week.
void ExpectTablesAfterLoading(std::map<const GroupManager*, Recount>& recounts) {
    std::vector<std::vector<Line>> before;
    for (const GroupManagerPtr& g : League::groups) before.push_back(Order(g->stats));
    auto record =
        DataFile::LoadClass<GameData>(GameData::FileName(League::orgId(), League::parentOrgId()));
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(GameData::Load(*record).ok());
    ASSERT_EQ(League::groups.size(), before.size());
    recounts.clear();
    for (size_t i = 0; i < before.size(); ++i) {
        const GroupManager& g = *League::groups[i];
        EXPECT_EQ(Order(g.stats), before[i]) << "group " << g.id;
        Recount& replayed = recounts.try_emplace(&g, g).first->second;
        replayed.Replay();
        EXPECT_EQ(Table(g.stats), Table(replayed.rows())) << "group " << g.id;
    }
}

// The user's match of the week through the game's own end-of-match step, then the table ranked
// as the screens do. In a league the score moves with the week; in a cup the user wins by one
// goal, so the run goes on to the final.
void PlayUserMatch(MatchMode mode, int count) {
    DataMatchPtr match = NextMatch::Prepare(mode);
    ASSERT_NE(match, nullptr);
    MatchOutcome outcome;
    outcome.userIsHome = match->t1_id == User.team->id;
    const bool league = mode == MatchMode::league;
    const int mine = league ? count % 4 : count % 3 + 1;
    const int theirs = league ? count % 3 : mine - 1;
    outcome.homeGoals = outcome.userIsHome ? mine : theirs;
    outcome.awayGoals = outcome.userIsHome ? theirs : mine;
    ASSERT_TRUE(MatchEnd::SaveGame(outcome).ok());
    League::UpdateAllGroupsStats();
}

TEST_F(CareerRanking, ALeagueSeasonMatchesARecountAndComesBackFromItsFile) {
    for (const char* code : {"SL", "EPL"}) {
        SCOPED_TRACE(code);
        DataOrgPtr org = DataManager::CreateOrg(code);
        auto teams = NewOrg::StartNewOrg(*org);
        ASSERT_TRUE(LeagueStart::DoStart(org, teams[3], teams, 2).ok());
        std::map<const GroupManager*, Recount> recounts;
        ExpectRecountedTables(recounts, false);
        for (int count = 1; !League::group()->isCompleted(); ++count) {
            ASSERT_NO_FATAL_FAILURE(PlayUserMatch(MatchMode::league, count));
            ASSERT_NO_FATAL_FAILURE(ExpectRecountedTables(recounts, true));
            // Reopened now and then, and played on from what was loaded.
            if (count % 9 == 0) {
                ASSERT_NO_FATAL_FAILURE(ExpectTablesAfterLoading(recounts));
            }
        }
        ASSERT_NO_FATAL_FAILURE(ExpectTablesAfterLoading(recounts));
    }
}

TEST_F(CareerRanking, ClubCupsMatchARecountAndComeBackFromTheirFiles) {
    for (const char* code : {"CL", "EL"}) {
        SCOPED_TRACE(code);
        auto entry = TournamentStart::StartTournament(0, DataManager::CreateOrg("SL"),
                                                      DataManager::CreateOrg(code), 1, {});
        ASSERT_TRUE(TournamentStart::DoCreateGroups(entry));
        ASSERT_TRUE(TournamentStart::DoStart(entry).ok());
        std::map<const GroupManager*, Recount> recounts;
        ExpectRecountedTables(recounts, false);
        for (int count = 1;; ++count) {
            Tournament::CheckTournamentStatus();
            auto group = League::GetGroup(League::phase, User.team->id);
            if (League::eliminated || (League::phase == Phase::final && group->isCompleted())) {
                EXPECT_EQ(League::phase, Phase::final);
                break;
            }
            ASSERT_NO_FATAL_FAILURE(PlayUserMatch(MatchMode::tournament, count));
            ASSERT_NO_FATAL_FAILURE(ExpectRecountedTables(recounts, true));
            if (count % 2 == 0) {
                ASSERT_NO_FATAL_FAILURE(ExpectTablesAfterLoading(recounts));
            }
        }
    }
}

}  // namespace
