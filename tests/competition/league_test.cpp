// The registry of the running competition: creating, finding, playing and reloading groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "competition/game_data.h"
#include "competition/league.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "engine/resources.h"
#include "match/geom.h"
#include "support/scratch_dir.h"
#include "team_builders.h"

namespace {

// num picks which of a team's two competition slots applies: with 2, creating a group copies guc2
// and tor2 into guc and torba.
DataOrgPtr MakeOrg(int id, std::string kod, int num) {
    auto org = std::make_shared<DataOrg>();
    org->id = id;
    org->kod = std::move(kod);
    org->num = num;
    return org;
}

// A team whose two competition slots differ, so the selected slot shows.
DataTeamPtr TwoSlotTeam(int id, std::string ad) {
    DataTeamPtr team = MakeTeam(id, std::move(ad), 70);
    team->guc2 = 90;
    team->tor2 = 3;
    return team;
}

// League keeps its state in statics that outlive a test, so the progress values are reset and
// Initialize drops the groups left by the test before. The competition that runs has id 9 and uses
// slot 2; there is no parent.
class LeagueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Geom::Seed(5);
        League::SetValues(Phase::none, 0, false, false);
        League::Initialize(nullptr, MakeOrg(9, "CL", 2));
    }
};

TEST_F(LeagueTest, CreateGroupSortsTheCallersListAndSelectsTheCompetitionsSlot) {
    std::vector<DataTeamPtr> teams = {TwoSlotTeam(1, "Zeta"), TwoSlotTeam(2, "Alpha")};
    // Kept before the call, because CreateGroup reorders the vector it is given and teams[0] will
    // then be Alpha.
    const DataTeamPtr zeta = teams[0];
    const GroupManagerPtr first = League::CreateGroup(Phase::groups, teams, 2);
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0]->ad, "Alpha");
    EXPECT_EQ(teams[1], zeta);
    EXPECT_EQ(zeta->guc, 90);
    EXPECT_EQ(zeta->torba, 3);
    EXPECT_EQ(first->id, 0);
    EXPECT_EQ(first->phase, Phase::groups);
    // The vectors hold shared pointers, so this compares identity, not content: a change to a team
    // through either list shows in the other.
    EXPECT_EQ(first->teams, teams);  // the group holds the caller's records
    EXPECT_EQ(first->matches.size(), 2u);

    std::vector<DataTeamPtr> more = MakeTeams(2);
    // Ids follow the order of creation, 0 and then 1, whatever the phase, and the matches carry
    // the new id. group() still returns the first group made.
    const GroupManagerPtr second = League::CreateGroup(Phase::final, more, 1);
    EXPECT_EQ(second->id, 1);
    EXPECT_EQ(second->matches.front()->grp_id, 1);
    EXPECT_EQ(League::group(), first);
    EXPECT_EQ(League::GetGroup(1), second);
    EXPECT_EQ(League::GetGroup(2), nullptr);
}

TEST_F(LeagueTest, FieldsAndCompetitionIdentity) {
    // A missing organization reads as id 0 instead of failing, for the parent here and for the
    // running competition further down.
    EXPECT_EQ(League::parentOrgId(), 0);
    EXPECT_EQ(League::orgId(), 9);
    EXPECT_TRUE(League::IsOrg("CL"));
    EXPECT_FALSE(League::IsOrg("cl"));
    EXPECT_EQ(League::group(), nullptr);

    // The values differ from those set in SetUp, so each check shows that the GameData overload
    // really copied its field.
    GameData data;
    data.phase = Phase::semiFinals, data.score = 420, data.eliminated = true;
    data.achievementOk = true;
    League::SetValues(data);
    EXPECT_EQ(League::phase, Phase::semiFinals);
    EXPECT_EQ(League::score, 420);
    EXPECT_TRUE(League::eliminated);
    EXPECT_TRUE(League::achievementOk);

    std::vector<DataTeamPtr> teams = MakeTeams(2);
    League::CreateGroup(Phase::none, teams, 2);
    // Initialize replaces both organizations at once and empties the groups, so the one created
    // just above must be gone.
    League::Initialize(MakeOrg(3, "TR", 1), nullptr);
    EXPECT_EQ(League::parentOrgId(), 3);
    EXPECT_EQ(League::orgId(), 0);
    EXPECT_FALSE(League::IsOrg("CL"));
    EXPECT_TRUE(League::groups.empty());
    // Without a running competition the teams keep the slot they had.
    std::vector<DataTeamPtr> others = {TwoSlotTeam(1, "One"), TwoSlotTeam(2, "Two")};
    League::CreateGroup(Phase::none, others, 1);
    EXPECT_EQ(others[0]->guc, 70);
}

// Two groups of four, then a knockout tie holding a team of group 0 as its own record.
class LeaguePhasesTest : public LeagueTest {
  protected:
    void SetUp() override {
        LeagueTest::SetUp();
        std::vector<DataTeamPtr> groupA = {MakeTeam(1, "A1"), MakeTeam(2, "A2"), MakeTeam(3, "A3"),
                                           MakeTeam(4, "A4")};
        std::vector<DataTeamPtr> groupB = {MakeTeam(5, "B1"), MakeTeam(6, "B2"), MakeTeam(7, "B3"),
                                           MakeTeam(8, "B4")};
        // New records that reuse ids 1 and 5. The same team then exists twice, in its group and in
        // the tie, which is what the lookups by phase and by id have to tell apart.
        std::vector<DataTeamPtr> tie = {MakeTeam(1, "A1"), MakeTeam(5, "B1")};
        League::CreateGroup(Phase::groups, groupA, 2);
        League::CreateGroup(Phase::groups, groupB, 2);
        League::CreateGroup(Phase::roundOf16, tie, 2);
    }
};

TEST_F(LeaguePhasesTest, FindsGroupsTeamsAndMatchesByPhase) {
    const auto groups = League::GetGroups(Phase::groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->id, 0);
    EXPECT_EQ(groups[1]->id, 1);
    // Team 1 is in group 0 as well as in the tie, so the phase decides which group is found. The
    // one-argument form takes the group id instead.
    EXPECT_EQ(League::GetGroup(Phase::roundOf16, 1), League::GetGroup(2));
    EXPECT_EQ(League::GetGroup(Phase::groups, 6), groups[1]);
    EXPECT_EQ(League::GetGroup(Phase::groups, groups[1]->teams[0]), groups[1]);
    EXPECT_EQ(League::GetGroup(Phase::groups, nullptr), nullptr);
    EXPECT_EQ(League::GetGroup(Phase::final, 1), nullptr);

    // The earlier group's record, not the tie's own.
    EXPECT_EQ(League::FindTeam(1), groups[0]->GetTeam(1));
    EXPECT_NE(League::FindTeam(1), League::GetGroup(2)->GetTeam(1));
    EXPECT_EQ(League::FindTeam(99), nullptr);

    // The order is part of the contract: groups by creation, and within each its own fixture
    // order. The phase filter leaves out the tie, which the unfiltered call appends last.
    std::vector<DataMatchPtr> expected = groups[0]->matches;
    expected.insert(expected.end(), groups[1]->matches.begin(), groups[1]->matches.end());
    EXPECT_EQ(League::GetGroupMatches(Phase::groups), expected);
    const auto& tieMatches = League::GetGroup(2)->matches;
    expected.insert(expected.end(), tieMatches.begin(), tieMatches.end());
    EXPECT_EQ(League::GetAllGroupMatches(), expected);
}

TEST_F(LeaguePhasesTest, WeeksAdvanceAndPlayOnlyInTheirPhase) {
    // Before any play the week already reads 1, while a phase without groups reads 0.
    EXPECT_EQ(League::GetWeek(Phase::groups), 1);
    EXPECT_EQ(League::GetNextWeek(Phase::groups), 1);
    EXPECT_EQ(League::GetWeek(Phase::final), 0);
    EXPECT_EQ(League::GetNextWeek(Phase::final), 0);

    // Play, advance, rank, in that order: while the counter is still 0 the ranking goes by name
    // and ignores the new results. The last argument allows draws.
    League::PlayGroupsWeekMatches(Phase::groups, 1, false, true);
    League::IncGroupsWeek(Phase::groups);
    League::UpdateGroupsStats(Phase::groups);
    EXPECT_EQ(League::GetNextWeek(Phase::groups), 2);
    EXPECT_EQ(League::GetNextWeek(Phase::roundOf16), 1);
    for (const DataMatchPtr& m : League::GetAllGroupMatches()) {
        EXPECT_EQ(m->durum, m->phase == Phase::groups && m->hafta == 1 ? 1 : 0) << m->id;
    }
    int played = 0;
    for (const auto& g : League::GetGroups(Phase::groups)) {
        for (const auto& row : g->stats) played += row->o;
    }
    // Two groups with two matches in the week, each counted in the rows of both its teams: 2 * 2 *
    // 2 = 8.
    EXPECT_EQ(played, 8);
    EXPECT_EQ(League::GetGroup(2)->stats[0]->o, 0);
}

// Reference teams served from a small resource folder.
class LeagueLoadTest : public LeagueTest {
  protected:
    void SetUp() override {
        LeagueTest::SetUp();
        std::filesystem::create_directories(_resources / "datas");
        // The other data files are valid JSON without entries, so the folder supplies teams and
        // nothing else.
        for (const char* empty : {"organizations", "players", "tactics"}) {
            std::ofstream(_resources / ("datas/" + std::string(empty) + ".json")) << "[]";
        }
        std::ofstream json(_resources / "datas/teams.json");
        json << "[";
        // Names run against the ids, from "Team F" for 1 to "Team A" for 6, so sorting by name
        // visibly reorders a list. Slot strengths are 60 + id and 80 + id: team 4 has 64 and 84.
        for (int id = 1; id <= 6; ++id) {
            json << (id > 1 ? "," : "") << R"({"id":)" << id << R"(,"tur":1,"ad":"Team )"
                 << char('G' - id) << R"(","forma1":"#FFFFFF","forma2":"#000000","guc1":)"
                 << 60 + id << R"(,"guc2":)" << 80 + id << "}";
        }
        json << "]";
        // Closed by hand so that the text is flushed to disk before anything reads it.
        json.close();
        engine::resources::SetSearchRoots({_resources.path()});
        // Teams cached from other search roots would hide the new folder, so the cache is dropped
        // after the switch, and again in TearDown after the default roots are back.
        DataManager::ClearCache();
    }
    void TearDown() override {
        engine::resources::SetSearchRoots(engine::resources::DefaultSearchRoots());
        DataManager::ClearCache();
    }

    std::vector<DataTeamPtr> ReferenceTeams(std::initializer_list<int> ids) {
        std::vector<DataTeamPtr> teams;
        for (int id : ids) teams.push_back(DataManager::CreateTeam(id));
        return teams;
    }

    // Everything a loaded group must reproduce.
    struct GroupShape {
        int id;
        Phase phase;
        int week;
        std::vector<int> teamIds;              // sorted
        std::vector<std::array<int, 4>> rows;  // id, played, points, goal difference; by id
        bool operator==(const GroupShape&) const = default;
    };

    // Copies plain numbers out of the groups, so the snapshot survives Initialize. Both lists are
    // sorted because order may differ: CreateGroup sorts teams by name, while LoadGroups takes
    // them as they first appear in the fixture.
    static std::vector<GroupShape> Shapes() {
        std::vector<GroupShape> shapes;
        for (const GroupManagerPtr& g : League::groups) {
            GroupShape shape{g->id, g->phase, g->GetWeek(), {}, {}};
            for (const auto& team : g->teams) shape.teamIds.push_back(team->id);
            for (const auto& row : g->stats)
                shape.rows.push_back({row->takim_id, row->o, row->p, row->av});
            std::sort(shape.teamIds.begin(), shape.teamIds.end());
            // Arrays compare element by element, so the team id in front decides the order.
            std::sort(shape.rows.begin(), shape.rows.end());
            shapes.push_back(shape);
        }
        return shapes;
    }

    ScratchDir _resources;
    ScratchDataDir _saves;
};

TEST_F(LeagueLoadTest, SavedTwoPhaseCompetitionLoadsIntoTheSameGroups) {
    // Two play-off ties played out, then the second round half played.
    std::vector<DataTeamPtr> tie1 = ReferenceTeams({1, 2});
    std::vector<DataTeamPtr> tie2 = ReferenceTeams({3, 4});
    std::vector<DataTeamPtr> tie3 = ReferenceTeams({5, 6});
    // Team 6 is the last entry written to teams.json; stopping here keeps a group from being built
    // on a null record if the folder was not read.
    ASSERT_NE(tie3[1], nullptr);
    League::CreateGroup(Phase::playoff1, tie1, 2);
    League::CreateGroup(Phase::playoff1, tie2, 2);
    for (int week = 1; week <= 2; ++week) {
        League::PlayGroupsWeekMatches(Phase::playoff1, week, false, false);
        League::IncGroupsWeek(Phase::playoff1);
    }
    League::CreateGroup(Phase::playoff2, tie3, 2);
    League::PlayGroupsWeekMatches(Phase::playoff2, 1, false, false);
    League::IncGroupsWeek(Phase::playoff2);
    // The rows take their played count, points and goal difference from a ranking, so the tables
    // must be brought up to date before the snapshot.
    League::UpdateAllGroupsStats();
    const std::vector<GroupShape> before = Shapes();

    GameData data;
    // Just the matches are handed over. Group ids, phases, week counters, teams and tables must
    // all be rebuilt from them.
    data.matches = League::GetAllGroupMatches();
    ASSERT_TRUE(DataFile::SaveClass("game_9", data).ok());
    const auto loaded = DataFile::LoadClass<GameData>("game_9");
    ASSERT_NE(loaded, nullptr);

    // Empties the registry, so whatever Shapes reads next comes from the loaded matches.
    League::Initialize(nullptr, MakeOrg(9, "CL", 2));
    League::LoadGroups(loaded->matches);
    EXPECT_EQ(Shapes(), before);
    // The counters are recovered from the played matches: both weeks of the first round give 2,
    // and one played week of the second makes 2 its next week.
    EXPECT_EQ(League::GetWeek(Phase::playoff1), 2);
    EXPECT_EQ(League::GetNextWeek(Phase::playoff2), 2);
    ASSERT_NE(League::FindTeam(4), nullptr);
    EXPECT_EQ(League::FindTeam(4)->guc, 84);  // the running competition's slot
    for (const GroupManagerPtr& g : League::groups) {
        // Teams in order of first appearance in the fixture, resolved into every match.
        ASSERT_EQ(g->teams.size(), 2u);
        EXPECT_EQ(g->teams[0]->id, g->matches[0]->t1_id);
        EXPECT_EQ(g->teams[1]->id, g->matches[0]->t2_id);
        for (const DataMatchPtr& m : g->matches) {
            EXPECT_EQ(m->team1, g->GetTeam(m->t1_id));
            EXPECT_EQ(m->team2, g->GetTeam(m->t2_id));
        }
    }
}

TEST_F(LeagueLoadTest, TeamsMissingFromTheReferenceDataAreLeftOut) {
    auto match = std::make_shared<DataMatch>();
    match->id = 1, match->grp_id = 4, match->phase = Phase::final, match->hafta = 1;
    // The reference teams have ids 1 to 6, so 2 is found and 99 is not.
    match->t1_id = 2, match->t2_id = 99, match->durum = 0;
    // The null entry is skipped without opening a group. The loaded group keeps its stored id 4
    // although it is the only one, so ids need not match positions in the list.
    League::LoadGroups({match, nullptr});
    ASSERT_EQ(League::groups.size(), 1u);
    const GroupManagerPtr g = League::GetGroup(4);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->phase, Phase::final);
    ASSERT_EQ(g->teams.size(), 1u);
    EXPECT_EQ(g->teams[0]->id, 2);
    EXPECT_EQ(match->team2, nullptr);
    League::PlayGroupsWeekMatches(Phase::final, 1, false, false);
    EXPECT_EQ(match->durum, 0);  // cannot be simulated
}

}  // namespace
