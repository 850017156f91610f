// Whole careers played through the simulator's runner, checked against the rules of each format.
#include "sim/career_runner.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "competition/career_state.h"
#include "competition/competition_setup.h"
#include "competition/game_data.h"
#include "competition/league.h"
#include "competition/saved_games.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "data/squads.h"
#include "match/geom_random.h"
#include "support/accepting_games_service.h"
#include "support/scratch_dir.h"

namespace {

// Returns one choosable team of the competition. The pick wraps round the list, so a large number
// is fine as long as the list is not empty: with 18 teams, pick 21 gives index 3.
DataTeamPtr TeamAt(const char* code, uint32_t pick) {
    DataOrgPtr org = DataManager::CreateOrg(code);
    auto teams = DataManager::CreateTeams(org->id);
    // A national competition finds its teams by org->bolge, not by its id, so the list made above
    // is replaced.
    if (org->takim_tur == TeamType::national) {
        teams = DataManager::CreateTeams(TeamType::national, org->bolge);
    }
    // DefineOrg runs on the whole list before one is picked, so the returned team has been through
    // it whichever index is chosen.
    for (auto& t : teams) t->DefineOrg(org->num);
    return teams[pick % teams.size()];
}

// Standings rows agree with the played matches of their group.
void ExpectConsistentTable(const GroupManager& group) {
    // One team's win is another's loss and one team's goal is conceded by another, so the sums
    // over the whole group must balance even though single rows do not. A 3-1 match adds 4 to both
    // goal totals.
    int wins = 0, losses = 0, goalsFor = 0, goalsAgainst = 0;
    for (const auto& r : group.stats) {
        // These three equations must hold in every row by itself: with g 5, b 2 and m 3, o has to
        // be 10 and p 17.
        EXPECT_EQ(r->o, r->g + r->b + r->m);
        EXPECT_EQ(r->p, 3 * r->g + r->b);
        EXPECT_EQ(r->av, r->a - r->y);
        wins += r->g, losses += r->m, goalsFor += r->a, goalsAgainst += r->y;
    }
    EXPECT_EQ(wins, losses);
    EXPECT_EQ(goalsFor, goalsAgainst);
    // Starts at 1 so that each row is compared with the one above it, which also lets an empty or
    // one-row table pass. Zero is accepted, so rows that compare equal may stand in either order.
    for (size_t i = 1; i < group.stats.size(); ++i) {
        EXPECT_LE(group.stats[i - 1]->CompareTo(*group.stats[i]), 0);
    }
}

// Checks a full round robin by counting the meetings of each pair. Eighteen teams make 18 * 17 / 2
// = 153 pairs, each of which must have met exactly the given number of times.
void ExpectEveryPairMeets(const GroupManager& group, int times) {
    std::map<std::pair<int, int>, int> meetings;
    for (const auto& m : group.matches) {
        // The smaller id goes first in the key, so 3-7 and 7-3 count as the same pair; otherwise a
        // return match would look like a new one.
        meetings[{std::min(m->t1_id, m->t2_id), std::max(m->t1_id, m->t2_id)}] += 1;
        // durum is 1 on a played match, so a fixture left open fails here even when the pairings
        // are right.
        EXPECT_EQ(m->durum, 1);
    }
    const size_t n = group.teams.size();
    // A pair that never meets has no entry in the map, so the loop below could not notice it; the
    // number of entries does.
    EXPECT_EQ(meetings.size(), n * (n - 1) / 2);
    for (const auto& [pair, count] : meetings) EXPECT_EQ(count, times);
}

// Reads in binary mode so that no newline conversion can hide a difference. A file that cannot be
// opened gives an empty string.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// gtest builds a new fixture object for every test, so each one starts with its own scratch
// directory and drops it at the end.
class Careers : public ::testing::Test {
  protected:
    ScratchDataDir dir;
};

}  // namespace

TEST_F(Careers, EveryLeagueSeasonPlaysToItsEnd) {
    for (const char* code : {"SL", "EPL", "ISA", "GL", "FL1", "TSL", "BRL", "MXL"}) {
        for (uint32_t seed = 1; seed <= 2; ++seed) {
            Geom::Seed(seed * 97);
            CareerRunner runner(ResultPolicy::random);
            int matches = 0;
            // The count is compared with weekCount() below: the callback has to come once for each
            // week, for the user's match, and not for the simulated ones.
            runner.onMatch = [&](const PlayedMatch&) { ++matches; };
            DataOrgPtr org = DataManager::CreateOrg(code);
            // The seed doubles as the number of times each pair meets, so both a single and a
            // double round are played. With 18 teams that is 17 weeks for seed 1 and 34 for seed
            // 2.
            const int period = int(seed);
            ASSERT_TRUE(runner.StartLeague(org, TeamAt(code, seed * 7), period).ok()) << code;
            ASSERT_TRUE(runner.PlayLeagueSeason().ok()) << code;
            auto group = League::group();
            ASSERT_TRUE(group->isCompleted()) << code;
            EXPECT_EQ(group->teamCount(), org->takim_say) << code;
            EXPECT_EQ(matches, group->weekCount()) << code;
            EXPECT_EQ(group->weekCount(), (org->takim_say - 1) * period) << code;
            ExpectEveryPairMeets(*group, period);
            ExpectConsistentTable(*group);
            // Each row must show as many matches as there are weeks, so no team sat a week out.
            for (const auto& r : group->stats) EXPECT_EQ(r->o, group->weekCount());
        }
    }
}

TEST_F(Careers, ClubCupsFromALeaguePlayToTheFinalOrElimination) {
    for (const char* cup : {"CL", "EL"}) {
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            Geom::Seed(seed * 31);
            // Seed 1 wins every match of its own, which fixes its path to the final. The random
            // seeds may miss the cup or go out of it, and both are accepted.
            CareerRunner runner(seed == 1 ? ResultPolicy::win : ResultPolicy::random);
            DataOrgPtr league = DataManager::CreateOrg(seed % 2 ? "EPL" : "ISA");
            ASSERT_TRUE(runner.StartLeague(league, TeamAt(league->kod.c_str(), seed), 1).ok());
            ASSERT_TRUE(runner.PlayLeagueSeason().ok());
            std::string why;
            Status saved = Status::Ok();
            // Read before EnterClubCup, because entering makes the cup the running competition and
            // the league table is no longer the current one.
            const int position = CareerRunner::UserPosition();
            const bool entered = runner.EnterClubCup(cup, &why, &saved);
            // The save result comes back apart from the entry result: not qualifying is a normal
            // outcome, a failed write is not.
            ASSERT_TRUE(saved.ok());
            // The limit depends on the cup: position 4 is refused by CL but accepted by EL, and
            // position 7 is refused by both.
            EXPECT_EQ(entered, position < (std::string(cup) == "CL" ? 4 : 7)) << why;
            if (!entered) continue;
            ASSERT_TRUE(runner.PlayTournament().ok());
            EXPECT_TRUE(League::eliminated || League::phase == Phase::final);
            EXPECT_EQ(League::GetGroups(Phase::groups).size(), 8u);
            for (const auto& g : League::GetGroups(Phase::groups)) {
                // A table is checked only when its group is complete, so the test does not require
                // every group to have been played out.
                if (g->isCompleted()) {
                    ExpectConsistentTable(*g);
                }
            }
            if (seed == 1) {  // always winning reaches and wins the final
                EXPECT_FALSE(League::eliminated);
                ASSERT_EQ(League::GetGroups(Phase::final).size(), 1u);
                // A week of a knockout group is one leg: the final is a single match, a semi-final
                // has two.
                EXPECT_EQ(League::GetGroups(Phase::final)[0]->weekCount(), 1);
                EXPECT_EQ(League::GetGroups(Phase::semiFinals)[0]->weekCount(), 2);
            }
        }
    }
}

TEST_F(Careers, NationalCupsRunPlayOffsThenTheirTournament) {
    for (const char* code : {"RU18", "EU16", "CA16"}) {
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            Geom::Seed(seed * 13);
            CareerRunner runner(seed <= 2 ? ResultPolicy::win : ResultPolicy::random);
            std::vector<PlayedMatch> played;
            runner.onMatch = [&](const PlayedMatch& p) { played.push_back(p); };
            DataOrgPtr org = DataManager::CreateOrg(code);
            ASSERT_TRUE(runner.StartNationalCup(org, TeamAt(code, seed * 5)).ok()) << code;
            ASSERT_TRUE(runner.PlayTournament().ok()) << code;
            EXPECT_TRUE(League::eliminated || League::phase == Phase::final) << code;
            for (const PlayedMatch& p : played) {
                // Relies on the order of the Phase values: whatever sorts after groups is a
                // knockout, where the user's match needs a winner whatever the policy.
                if (p.phase > Phase::groups) {
                    EXPECT_NE(p.homeGoals, p.awayGoals) << code;
                }
            }
            // Simulated national-team knockout and play-off matches are never drawn.
            for (const auto& g : League::groups) {
                if (g->phase == Phase::groups) continue;
                for (const auto& m : g->matches) {
                    // The user's matches are left out because their scores come from the result
                    // policy; the callback's list above covers them. Unplayed matches have no
                    // result to compare.
                    const bool users = m->t1_id == User.team->id || m->t2_id == User.team->id;
                    if (m->durum == 1 && !users) {
                        EXPECT_NE(m->skor1, m->skor2);
                    }
                }
            }
            if (seed > 2) continue;  // always winning: the whole tournament was played
            ASSERT_FALSE(League::eliminated) << code;
            const bool americas = std::string(code) == "CA16";
            // CA16 goes from its groups straight to the quarter-finals, so its round of 16 must be
            // empty while the other two have one.
            EXPECT_EQ(League::GetGroups(Phase::roundOf16).empty(), americas) << code;
            EXPECT_EQ(League::GetGroups(Phase::quarterFinals).size(), 4u) << code;
            if (std::string(code) == "EU16") {
                auto r16 = League::GetGroups(Phase::roundOf16);
                ASSERT_EQ(r16.size(), 8u);
                // Collects the third-placed teams (row 2 of the table) of the first four groups;
                // all four are expected among the sixteen places of the eight ties.
                std::set<int> thirds;
                for (int g = 0; g < 4; ++g) {
                    thirds.insert(League::GetGroups(Phase::groups)[size_t(g)]->stats[2]->takim_id);
                }
                int thirdsIn = 0;
                for (const auto& tie : r16) {
                    // count() on a set is 0 or 1, so the sum reaches 4 when each of these teams
                    // turns up in one tie.
                    for (const auto& t : tie->teams) thirdsIn += int(thirds.count(t->id));
                }
                EXPECT_EQ(thirdsIn, 4);
            }
        }
    }
}

TEST_F(Careers, ReloadingAfterEveryMatchChangesNothing) {
    // Plays one career and returns everything that has to match. It is run with and without
    // reloading after each match, so state that is lost in a save, or a random number drawn while
    // loading, shows up as a different result.
    auto play = [](bool reload) {
        // Seeding inside the lambda gives both runs the same random sequence; seeded once outside,
        // the second run would go on from where the first stopped.
        Geom::Seed(4242);
        CareerRunner runner(ResultPolicy::random, reload);
        DataOrgPtr org = DataManager::CreateOrg("FL1");
        EXPECT_TRUE(runner.StartLeague(org, TeamAt("FL1", 3), 2).ok());
        EXPECT_TRUE(runner.PlayLeagueSeason().ok());
        std::string cupWhy;
        Status saved = Status::Ok();
        // Entry depends on the league position, so the two runs must also agree on whether the cup
        // is played at all; if not, their result lists differ.
        if (runner.EnterClubCup("EL", &cupWhy, &saved)) {
            EXPECT_TRUE(runner.PlayTournament().ok());
        }
        std::vector<std::tuple<int, int, int, int, int>> results;
        for (const auto& m : League::GetAllGroupMatches()) {
            results.emplace_back(m->grp_id, m->t1_id, m->t2_id, m->skor1, m->skor2);
        }
        return std::make_tuple(results, League::score, int(League::phase), League::eliminated);
    };
    auto a = play(true);
    auto b = play(false);
    auto& ra = std::get<0>(a);
    auto& rb = std::get<0>(b);
    // Only there to make a failure readable: it names the first differing match and stops. The
    // shorter length keeps both indexes in range when one run played more matches.
    for (size_t i = 0; i < std::min(ra.size(), rb.size()); ++i) {
        if (ra[i] != rb[i]) {
            ADD_FAILURE() << "first difference at " << i << " grp " << std::get<0>(ra[i]) << " "
                          << std::get<1>(ra[i]) << "-" << std::get<2>(ra[i]) << " "
                          << std::get<3>(ra[i]) << ":" << std::get<4>(ra[i]) << " vs "
                          << std::get<0>(rb[i]) << " " << std::get<1>(rb[i]) << "-"
                          << std::get<2>(rb[i]) << " " << std::get<3>(rb[i]) << ":"
                          << std::get<4>(rb[i]);
            break;
        }
    }
    EXPECT_EQ(ra.size(), rb.size());
    // Compares the whole tuples, so the score, the phase and the elimination count as well as the
    // matches.
    EXPECT_EQ(a, b);
}

// Every team a player can choose plays its whole career without the code getting stuck.
TEST_F(Careers, EveryChoosableTeamFinishesItsCareer) {
    // One counter runs on through all competitions, so each career starts from a different seed.
    uint32_t seed = 1;
    for (const char* code :
         {"SL", "EPL", "ISA", "GL", "FL1", "TSL", "BRL", "MXL", "RU18", "EU16", "CA16"}) {
        DataOrgPtr org = DataManager::CreateOrg(code);
        const bool league = org->takim_tur == TeamType::club;
        auto teams = league ? DataManager::CreateTeams(org->id)
                            : DataManager::CreateTeams(TeamType::national, org->bolge);
        for (const DataTeamPtr& team : teams) {
            team->DefineOrg(org->num);
            Geom::Seed(seed++);
            CareerRunner runner(ResultPolicy::random);
            if (league) {
                ASSERT_TRUE(runner.StartLeague(org, team, 1).ok()) << code << " " << team->ad;
                ASSERT_TRUE(runner.PlayLeagueSeason().ok()) << code << " " << team->ad;
                EXPECT_TRUE(League::group()->isCompleted());
            } else {
                ASSERT_TRUE(runner.StartNationalCup(org, team).ok()) << code << " " << team->ad;
                ASSERT_TRUE(runner.PlayTournament().ok()) << code << " " << team->ad;
                EXPECT_TRUE(League::eliminated || League::phase == Phase::final) << team->ad;
            }
        }
    }
}

// A career that is over stays over when it is reopened: no match is offered, and playing on
// neither plays one nor touches its file.
TEST_F(Careers, AReopenedCareerThatIsOverOffersNoMatch) {
    // The end is the state the career must have reached before it is reopened. The three cases
    // cover a cup lost, a cup won and a league played out.
    struct Case {
        const char* code;
        ResultPolicy policy;
        CareerState end;
    };
    const Case cases[] = {{"EU16", ResultPolicy::lose, CareerState::eliminated},
                          {"CA16", ResultPolicy::win, CareerState::seasonOver},
                          {"SL", ResultPolicy::random, CareerState::seasonOver}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Geom::Seed(7);
        CareerRunner runner(c.policy);
        DataOrgPtr org = DataManager::CreateOrg(c.code);
        const bool league = org->takim_tur == TeamType::club;
        if (league) {
            ASSERT_TRUE(runner.StartLeague(org, TeamAt(c.code, 3), 1).ok());
            ASSERT_TRUE(runner.PlayLeagueSeason().ok());
        } else {
            ASSERT_TRUE(runner.StartNationalCup(org, TeamAt(c.code, 3)).ok());
            ASSERT_TRUE(runner.PlayTournament().ok());
        }
        ASSERT_EQ(CurrentCareerState(), c.end);
        // Built from the ids as they stand after play: a national cup that reached its final
        // tournament is saved in a file of its own, with the parent's id in the name.
        const std::string file = dir / GameData::FileName(League::orgId(), League::parentOrgId());
        // Taken before the career is reopened, so the comparison at the end covers opening,
        // preparing a match and playing on.
        const std::string saved = FileBytes(file);

        SavedCareers careers = SavedGames::List();
        const auto& entries = league ? careers.leagues : careers.cups;
        auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&](const SavedCareer& e) { return e.first->org_id == org->id; });
        ASSERT_NE(entry, entries.end());
        // An entry can hold two records. The second is opened when there is one, and the end state
        // is expected from it.
        const GameDataPtr& record = entry->second ? entry->second : entry->first;
        ASSERT_NE(SavedGames::Open(*record), SavedGames::Opened::damaged);
        EXPECT_EQ(CurrentCareerState(), c.end);
        ASSERT_EQ(NextMatch::Prepare(league ? MatchMode::league : MatchMode::tournament), nullptr);

        CareerRunner again(c.policy);
        // Playing on in a finished career is not an error: the call succeeds with no match played.
        EXPECT_TRUE((league ? again.PlayLeagueSeason() : again.PlayTournament()).ok());
        EXPECT_EQ(again.matchesPlayed(), 0);
        EXPECT_EQ(FileBytes(file), saved);
    }
}

// The champion's save at the season end is a write like any other: when it fails, so does the
// season.
TEST_F(Careers, AFailedSaveAtTheSeasonEndFailsTheSeason) {
    // Declared before inUse so that the service outlives the object that puts it in use, since
    // locals are destroyed in reverse order.
    AcceptingGamesService games;
    UsingGamesService inUse(games);
    Geom::Seed(11);
    CareerRunner runner(ResultPolicy::win);
    // Acts only at the match that completes the league: the data directory is replaced by a plain
    // file of the same name, so nothing can be written below it any more. The weeks before that
    // save as usual.
    runner.onMatch = [&](const PlayedMatch&) {
        if (!League::group()->isCompleted()) return;
        std::filesystem::remove_all(dir.path());
        std::ofstream(dir.path()) << "not a directory";
    };
    ASSERT_TRUE(runner.StartLeague(DataManager::CreateOrg("TSL"), TeamAt("TSL", 2), 1).ok());
    // The later check compares with this value, so failures counted before the season do not
    // matter.
    const int failedBefore = DataFile::FailedWrites();
    Status season = runner.PlayLeagueSeason();
    // The achievement still goes through. Only the write fails, and exactly one, which must reach
    // the caller as the season's status.
    EXPECT_TRUE(League::achievementOk);
    EXPECT_FALSE(season.ok());
    EXPECT_EQ(DataFile::FailedWrites(), failedBefore + 1);
}
