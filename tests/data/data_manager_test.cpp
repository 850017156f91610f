/*
 * Checks the path from the data tables to the records the game works with: DataManager builds
 * competitions, teams, players and squads, and the global User and Rival turn a team into a match
 * squad. The fixture class points the resource search at a small set of tables and empties the
 * cache around each test. User and Rival outlive a test, so each test that uses them calls
 * SetupTeam first. The last test runs on the regular tables instead.
 */
#include "data/data_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "data/squads.h"
#include "engine/log.h"

namespace {

// The factory reads the small world under tests/data/fixtures for these tests.
class DataManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The roots have to be saved before they are replaced, and the cache emptied after that,
        // so that the next request reads from the new place.
        _roots = engine::resources::SearchRoots();
        engine::resources::SetSearchRoots({SETPIECE_TEST_DATA "/fixtures"});
        DataManager::ClearCache();
    }
    void TearDown() override {
        engine::resources::SetSearchRoots(_roots);
        // Without this, later tests would go on seeing the small tables although the roots are
        // back.
        DataManager::ClearCache();
    }

  private:
    std::vector<std::filesystem::path> _roots;
};

// Keeps the order of the players, so comparisons with it check order as well as membership.
std::vector<int> Ids(const std::vector<PlayerPtr>& players) {
    std::vector<int> ids;
    for (const auto& p : players) ids.push_back(p->data->id);
    return ids;
}

}  // namespace

TEST_F(DataManagerTest, CompetitionsByIdCodeAndType) {
    EXPECT_EQ(DataManager::CreateOrg(10)->kod, "CL");
    EXPECT_EQ(DataManager::CreateOrg("CL")->id, 10);
    // Codes are matched with regard to case, and an unknown code or id gives null.
    EXPECT_EQ(DataManager::CreateOrg("cl"), nullptr);
    EXPECT_EQ(DataManager::CreateOrg(99), nullptr);
    EXPECT_EQ(DataManager::CreateOrgs(TeamType::club).size(), 2u);
    EXPECT_EQ(DataManager::CreateOrgs(TeamType::all).size(), 3u);
    EXPECT_EQ(DataManager::CreateOrg(1)->logoFile(), "logos/org_1");
}

TEST_F(DataManagerTest, TeamsByCompetitionTypeAndZone) {
    EXPECT_EQ(DataManager::CreateTeams(10).size(), 1u);  // org2_id counts too
    EXPECT_EQ(DataManager::CreateTeams(1).size(), 2u);
    EXPECT_EQ(DataManager::CreateTeams(TeamType::national, Zone::all).size(), 2u);
    auto european = DataManager::CreateTeams(TeamType::national, Zone::europa);
    ASSERT_EQ(european.size(), 1u);
    EXPECT_EQ(european[0]->id, 300);
    DataTeamPtr team = DataManager::CreateTeam(12);
    EXPECT_EQ(std::tie(team->org_id, team->guc, team->torba), std::make_tuple(1, 80, 2));
    EXPECT_EQ(team->logoFile(), "logos/club_12");
    EXPECT_EQ(DataManager::CreateTeam(300)->logoFile(), "logos/nat_300");
}

// Changes both the chosen competition and the name of one record; a second request for team 12
// must show neither.
TEST_F(DataManagerTest, EveryCallGivesFreshRecords) {
    DataTeamPtr a = DataManager::CreateTeam(12);
    a->DefineOrg(2);
    a->ad = "changed";
    DataTeamPtr b = DataManager::CreateTeam(12);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->guc, 80);
    EXPECT_EQ(b->ad, "Rio Azul");
}

TEST_F(DataManagerTest, PlayersOfClubAndNationalTeam) {
    auto club = DataManager::CreatePlayers(12);
    EXPECT_EQ(Ids(club), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // takim_id follows the team asked for: player 1 carries 12 here and 300 in the national squad
    // below.
    EXPECT_EQ(club[0]->data->takim_id, 12);
    // Numbers 0 or missing become the count of players taken so far plus one.
    EXPECT_EQ(club[1]->data->num, 2);
    EXPECT_EQ(club[2]->data->num, 3);
    EXPECT_EQ(club[3]->data->num, 4);
    // Integer division: 80 + 71 is 151, which gives 75.
    EXPECT_EQ(club[0]->data->guc, (80 + 71) / 2);
    EXPECT_EQ(club[0]->stats->id, 1);

    auto national = DataManager::CreatePlayers(300);
    EXPECT_EQ(Ids(national), (std::vector<int>{1, 3}));
    EXPECT_EQ(national[0]->data->takim_id, 300);
    // The same player in two squads gets separate statistics objects, so goals for one team do not
    // show up in the other.
    EXPECT_NE(national[0]->stats, club[0]->stats);
}

// The rows follow the order of team 12's players, ids 1 to 7. The loop runs over the players, so
// the table needs a row for each of them. The fifth has an unknown code and falls back to G with
// no tactical position.
TEST_F(DataManagerTest, PositionCodes) {
    auto players = DataManager::CreatePlayers(12);
    const std::pair<MainPos, TacticPos> expected[] = {
        {MainPos::F, TacticPos::FC}, {MainPos::G, TacticPos::GK},   {MainPos::M, TacticPos::DMC},
        {MainPos::D, TacticPos::DC}, {MainPos::G, TacticPos::None},  // unknown code
        {MainPos::F, TacticPos::FR}, {MainPos::M, TacticPos::AMC},
    };
    for (size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(players[i]->data->mevki, expected[i].first) << i;
        EXPECT_EQ(players[i]->data->pozisyon, expected[i].second) << i;
    }
}

TEST_F(DataManagerTest, SquadsFromTheLineUps) {
    DataSquadPtr squad = DataManager::CreateSquad(12);
    EXPECT_EQ(squad->gk, 2);
    EXPECT_EQ(squad->shooters, (std::vector<int>{1, 3, 6, 7, 4}));
    DataSquadPtr none = DataManager::CreateSquad(13);
    EXPECT_EQ(none->gk, 0);
    // A team without a line-up has no shooter list at all, which is different from an empty list.
    EXPECT_FALSE(none->shooters.has_value());
}

TEST_F(DataManagerTest, ADamagedValueNamesTheFileAndTheKey) {
    engine::log::Capture log;
    DataTeamPtr team = DataManager::CreateTeam(13);
    EXPECT_EQ(team->guc1, 0);
    // The index counts from zero, so teams[1] is the second entry. The unreadable value becomes 0
    // and is reported once.
    EXPECT_EQ(log.Count("datas/teams[1].guc1: is not an integer"), 1);
}

TEST_F(DataManagerTest, UserSquadKeepsAFittingSavedSquadOnly) {
    auto saved = std::make_shared<DataSquad>();
    saved->gk = 4;
    saved->shooters = std::vector<int>{7, 6, 3, 1, 5};
    User.SetupTeam(DataManager::CreateTeam(12), saved);
    // Compares pointers: the saved squad itself is taken over, not a copy of it.
    EXPECT_EQ(User.squad, saved);
    // Sorted by position, but the keeper of the squad leads the match squad.
    EXPECT_EQ(User.players[0]->data->mevki, MainPos::G);
    // The keeper comes first, then the shooters in their saved order.
    EXPECT_EQ(Ids(User.GetAcePlayers()), (std::vector<int>{4, 7, 6, 3, 1, 5}));

    // Copied so that the edit below leaves the squad that User holds untouched.
    auto stale = std::make_shared<DataSquad>(*saved);
    stale->shooters->back() = 999;  // no longer in the team
    User.SetupTeam(DataManager::CreateTeam(12), stale);
    // A single unknown id discards the whole saved squad, its keeper included, and the default
    // line-up takes over.
    EXPECT_EQ(User.squad->gk, 2);
    EXPECT_EQ(User.squad->shooters, (std::vector<int>{1, 3, 6, 7, 4}));
}

TEST_F(DataManagerTest, UserSquadChangesAndStatistics) {
    User.SetupTeam(DataManager::CreateTeam(12), nullptr);
    // The first argument leaves and the second takes the same place: 5 replaces 6 in the third
    // position of 1, 3, 6, 7, 4.
    User.ChangeSquadPlayers(*User.GetPlayer(6), *User.GetPlayer(5));  // the third shooter
    EXPECT_EQ(User.squad->shooters, (std::vector<int>{1, 3, 5, 7, 4}));
    User.ChangeSquadPlayers(*User.GetPlayer(2), *User.GetPlayer(6));  // the keeper
    EXPECT_EQ(User.squad->gk, 6);
    // Player 2 lost the keeper's place in the step before, so this exchange finds nobody to
    // replace.
    User.ChangeSquadPlayers(*User.GetPlayer(2), *User.GetPlayer(1));  // not in the squad
    EXPECT_EQ(User.squad->gk, 6);

    auto saved = std::make_shared<DataPlayerStats>();
    saved->id = 3, saved->gol = 4;
    auto stranger = std::make_shared<DataPlayerStats>();
    stranger->id = 999, stranger->gol = 9;
    // Statistics are matched to players by id; the entry for 999 and the null are passed over.
    User.LoadPlayerStats({saved, stranger, nullptr});
    EXPECT_EQ(User.GetPlayer(3)->stats, saved);
    EXPECT_EQ(User.GetPlayer(1)->stats->gol, 0);
    std::set<int> ids;
    for (const auto& s : User.GetPlayerStats()) ids.insert(s->id);
    // Players without a saved entry still report their own statistics, so seven ids come back and
    // 999 is not among them.
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(DataManagerTest, RivalAlwaysTakesTheDefaultLineUp) {
    Rival.SetupTeam(DataManager::CreateTeam(12));
    EXPECT_EQ(Rival.squad->gk, 2);
    EXPECT_EQ(Rival.GetAcePlayers().size(), 6u);
    // Setting up another team has to drop the six players of the one before.
    Rival.SetupTeam(DataManager::CreateTeam(13));  // no line-up, no players
    EXPECT_TRUE(Rival.GetAcePlayers().empty());
}

// A plain TEST without the fixture class, so it reads the tables under the usual search roots.
TEST(ReferenceWorld, EveryTeamHasAFullMatchSquad) {
    DataManager::ClearCache();
    auto teams = DataManager::CreateTeams(TeamType::club);
    auto nationals = DataManager::CreateTeams(TeamType::national);
    teams.insert(teams.end(), nationals.begin(), nationals.end());
    // Guards the loop below, which would pass without checking anything if no teams were loaded.
    ASSERT_GT(teams.size(), 100u);
    for (const DataTeamPtr& team : teams) {
        Rival.SetupTeam(team);
        // Six is one keeper and five shooters.
        EXPECT_EQ(Rival.GetAcePlayers().size(), 6u) << team->ad;
    }
}
