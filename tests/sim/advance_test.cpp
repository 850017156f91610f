// Saved careers played on by the runner (setpiece-sim advance): reopened as the main menu opens
// them, played to a week or to the end with the chosen results, and saved where the game
// finds them at that week.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "competition/career_state.h"
#include "competition/game_data.h"
#include "competition/league.h"
#include "competition/saved_games.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "data/squads.h"
#include "match/geom_random.h"
#include "sim/career_runner.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

class Advance : public ::testing::Test {
  protected:
    // A league career of one half season, just started and saved.
    void StartLeague() {
        Geom::Seed(11);
        CareerRunner starter(ResultPolicy::random);
        ASSERT_TRUE(starter.StartLeague(DataManager::CreateOrg("SL"), UserTeam("SL"), 1).ok());
        file = GameData::FileName(League::orgId(), 0);
        userId = User.team->id;
    }
    static DataTeamPtr UserTeam(const char* code) {
        DataOrgPtr org = DataManager::CreateOrg(code);
        auto teams = org->takim_tur == TeamType::national
                         ? DataManager::CreateTeams(TeamType::national, org->bolge)
                         : DataManager::CreateTeams(org->id);
        DataTeamPtr team = teams[teams.size() / 2];
        team->DefineOrg(org->num);
        return team;
    }
    // The running competition forgotten, as in a new process.
    static void Forget() {
        League::groups.clear();
        League::org = League::parentOrg = nullptr;
        User.team = nullptr;
    }

    ScratchDataDir dir;
    std::string file;
    int userId = 0;
};

TEST(AdvanceResults, PoliciesAndScores) {
    EXPECT_EQ(Results::Parse("win")->policy, ResultPolicy::win);
    EXPECT_EQ(Results::Parse("random")->policy, ResultPolicy::random);
    for (auto [text, mine, theirs] : {std::tuple{"3-1", 3, 1}, {"0-0", 0, 0}, {"0-5", 0, 5}}) {
        const std::optional<Results> r = Results::Parse(text);
        ASSERT_TRUE(r) << text;
        EXPECT_EQ(r->policy, ResultPolicy::score);
        EXPECT_EQ(r->mine, mine) << text;
        EXPECT_EQ(r->theirs, theirs) << text;
    }
    for (const char* bad : {"", "WIN", "6-0", "1-", "-1", "a-b", "1-2-3", "10-1", "1 - 2", "1:2"}) {
        EXPECT_FALSE(Results::Parse(bad)) << bad;
    }
}

TEST_F(Advance, ALeagueGoesToTheWeekWithTheChosenScore) {
    StartLeague();
    Forget();
    Results threeOne = *Results::Parse("3-1");
    CareerRunner runner(threeOne);
    ASSERT_EQ(CareerRunner::OpenSaved(file), "");
    EXPECT_EQ(CareerRunner::PlayedWeeks(), 0);
    EXPECT_EQ(CareerRunner::WeekCount(), 19);
    ASSERT_TRUE(runner.PlayToWeek(4).ok());
    EXPECT_EQ(runner.matchesPlayed(), 4);

    // The file holds the four weeks: the user's matches at 3-1, the rest of each week
    // simulated, nothing later played.
    Forget();
    GameDataPtr saved = SavedGames::Read(file);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->week, 4);
    int usersPlayed = 0;
    for (const DataMatchPtr& m : saved->matches) {
        EXPECT_EQ(m->durum == 1, m->hafta <= 4) << "week " << m->hafta;
        if (m->durum != 1 || (m->t1_id != userId && m->t2_id != userId)) continue;
        ++usersPlayed;
        const bool home = m->t1_id == userId;
        EXPECT_EQ(home ? m->skor1 : m->skor2, 3);
        EXPECT_EQ(home ? m->skor2 : m->skor1, 1);
    }
    EXPECT_EQ(usersPlayed, 4);

    // The game opens it at that week; on to the end from there.
    ASSERT_EQ(CareerRunner::OpenSaved(file), "");
    EXPECT_EQ(CurrentCareerState(), CareerState::nextMatch);
    EXPECT_EQ(CareerRunner::PlayedWeeks(), 4);
    CareerRunner finisher(ResultPolicy::lose);
    ASSERT_TRUE(finisher.PlayToEnd().ok());
    EXPECT_EQ(finisher.matchesPlayed(), 15);
    Forget();
    ASSERT_EQ(CareerRunner::OpenSaved(file), "");
    EXPECT_EQ(CurrentCareerState(), CareerState::seasonOver);
    EXPECT_EQ(CareerRunner::PlayedWeeks(), 19);
}

TEST_F(Advance, ANationalCupPlaysOnThroughItsPhases) {
    Geom::Seed(3);
    CareerRunner starter(ResultPolicy::win);
    ASSERT_TRUE(starter.StartNationalCup(DataManager::CreateOrg("EU16"), UserTeam("EU16")).ok());
    const int org = League::orgId();
    file = GameData::FileName(org, 0);
    ASSERT_TRUE(starter.PlayToWeek(1).ok());
    EXPECT_EQ(starter.matchesPlayed(), 1);
    Forget();

    ASSERT_EQ(CareerRunner::OpenSaved(file), "");
    EXPECT_EQ(CareerRunner::PlayedWeeks(), 1);
    CareerRunner runner(ResultPolicy::win);
    ASSERT_TRUE(runner.PlayToEnd().ok());
    // Always winning: through the play-offs into the final tournament, which is a file of its
    // own, and to its final.
    EXPECT_FALSE(League::eliminated);
    EXPECT_EQ(League::phase, Phase::final);
    EXPECT_EQ(CurrentCareerState(), CareerState::seasonOver);
    EXPECT_TRUE(DataFile::Exists(GameData::FileName(org, org)));
}

TEST_F(Advance, MissingDamagedOrMisplacedSavesDoNotOpen) {
    StartLeague();
    EXPECT_EQ(CareerRunner::OpenSaved("game_7"), "there is no saved career game_7");
    // A career under another career's name would be saved over that one.
    fs::copy_file(dir / file, dir / "game_7");
    EXPECT_EQ(CareerRunner::OpenSaved("game_7"), "the saved career game_7 is damaged");
    fs::resize_file(dir / file, fs::file_size(dir / file) - 9);
    EXPECT_EQ(CareerRunner::OpenSaved(file), "the saved career " + file + " is damaged");
}

}  // namespace
