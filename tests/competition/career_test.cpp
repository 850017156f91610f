// Careers as saved and reopened: the end of a match, the saved-games list and season end.
#include "career_fixture.h"
#include "competition/competition_setup.h"
#include "competition/fm_game_data.h"
#include "competition/game_data.h"
#include "competition/match_end.h"
#include "competition/saved_games.h"
#include "competition/season_end.h"
#include "core/data_file.h"
#include "services/board.h"
#include "support/accepting_games_service.h"

namespace {

using Career = CareerTest;

// Goals are given by venue, not by team: Outcome(2, 1, false) means that the user played away and
// lost.
MatchOutcome Outcome(int home, int away, bool userIsHome) {
    MatchOutcome o;
    o.homeGoals = home;
    o.awayGoals = away;
    o.userIsHome = userIsHome;
    return o;
}

// Starts a league of two rounds with the chosen team as the user's. The index must lie within the
// list StartNewOrg returns, as it is not checked.
void StartLeague(const char* code, int teamIndex) {
    DataOrgPtr org = DataManager::CreateOrg(code);
    auto teams = NewOrg::StartNewOrg(*org);
    ASSERT_TRUE(LeagueStart::DoStart(org, teams[size_t(teamIndex)], teams, 2).ok());
}

// A whole league season in which the user's team wins (or loses) every match.
void PlaySeasonUserAlways(bool wins) {
    auto group = League::group();
    // A winning user takes every match 3-0 and a losing one goes down 0-1, so no match of the
    // user's ends level.
    const int mine = wins ? 3 : 0, theirs = wins ? 0 : 1;
    for (int w = 1; w <= group->weekCount(); ++w) {
        // The whole week is played first, then the user's score is overwritten, in whichever order
        // the two teams stand in the match.
        group->PlayWeekMatches(w, false, true);
        for (const auto& m : group->GetWeekMatches(w)) {
            if (m->t1_id == User.team->id) m->skor1 = mine, m->skor2 = theirs;
            if (m->t2_id == User.team->id) m->skor1 = theirs, m->skor2 = mine;
        }
    }
    // This comes after the loop because the scores were changed behind the group's back;
    // UpdateStats then works from the final scores of all weeks.
    group->SetWeek(group->weekCount());
    group->UpdateStats();
}

}  // namespace

TEST_F(Career, FirstLeagueMatchIsSavedWithTheRestOfItsWeek) {
    StartLeague("SL", 0);
    DataMatchPtr match = NextMatch::Prepare(MatchMode::league);
    ASSERT_NE(match, nullptr);
    const bool home = match->t1_id == User.team->id;
    // The user wins 4-1 at either venue: 4-1 when at home, 1-4 when away. The total of 5 goals can
    // therefore be checked below without knowing the venue.
    MatchOutcome outcome = Outcome(home ? 4 : 1, home ? 1 : 4, home);
    PlayerPtr shooter = User.GetAcePlayers()[1];
    // The 1 and the 2 come back from the file as sut and gol, while mac becomes 1 for the one
    // match.
    outcome.shooters.push_back({shooter->data->id, 1, 2, 0});
    outcome.offensiveXP = 12;
    ASSERT_TRUE(MatchEnd::SaveGame(outcome).ok());

    auto saved = DataFile::LoadClass<GameData>("game_1");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->week, 1);
    // 12 offensive XP from the outcome plus 3 for the win make 15.
    EXPECT_EQ(saved->score, 12 + 3);
    int playedWeek1 = 0, playedLater = 0;
    // A match's durum is 0 until it is played and 1 afterwards, so adding it up counts the played
    // matches.
    for (const auto& m : saved->matches) {
        (m->hafta == 1 ? playedWeek1 : playedLater) += m->durum;
        if (m->id == match->id) {
            EXPECT_EQ(std::tie(m->skor1, m->skor2), std::tie(match->skor1, match->skor2));
            EXPECT_EQ(m->skor1 + m->skor2, 5);
        }
    }
    // Twenty teams make ten matches a week. Saving the user's match has to play the other nine
    // too, but nothing of a later week.
    EXPECT_EQ(playedWeek1, 10);
    EXPECT_EQ(playedLater, 0);
    bool found = false;
    for (const auto& s : saved->playerStats) {
        if (s->id == shooter->data->id) {
            found = true;
            EXPECT_EQ(std::tie(s->mac, s->sut, s->gol), std::make_tuple(1, 1, 2));
        }
    }
    // Without this flag the test would pass when the shooter is missing from playerStats, because
    // the loop would then check nothing.
    EXPECT_TRUE(found);
    EXPECT_EQ(GameContext::gameCount, 1);
}

TEST_F(Career, WinXPByResult) {
    EXPECT_EQ(MatchEnd::WinXP(Outcome(2, 1, true)), 3);
    // The same 2-1 is a defeat for a user who played away, so it earns nothing.
    EXPECT_EQ(MatchEnd::WinXP(Outcome(2, 1, false)), 0);
    EXPECT_EQ(MatchEnd::WinXP(Outcome(0, 0, true)), 1);
    MatchOutcome o = Outcome(3, 3, false);
    o.defensiveXP = 4, o.offensiveXP = 9;
    // 4 defensive and 9 offensive XP plus 1 for the draw make 14.
    EXPECT_EQ(MatchEnd::TotalXP(o), 14);
}

TEST_F(Career, ReopeningASavedCareerRebuildsTheSameCompetition) {
    StartLeague("GL", 5);
    for (int w = 0; w < 3; ++w) {
        DataMatchPtr m = NextMatch::Prepare(MatchMode::league);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(MatchEnd::SaveGame(Outcome(w, 1, m->t1_id == User.team->id)).ok());
    }
    auto before = League::GetAllGroupMatches();
    // The list is copied by value, so the later comparison is with the squad as it was and not
    // with itself.
    auto squad = *User.squad->shooters;
    const int score = League::score;

    // Both the league and the user's team are cleared, so whatever matches afterwards must have
    // come from the saved file.
    League::Initialize(nullptr, nullptr);
    User.SetupTeam(nullptr, nullptr);
    SavedCareers careers = SavedGames::List();
    ASSERT_EQ(careers.leagues.size(), 1u);
    EXPECT_EQ(SavedGames::Open(*careers.leagues[0].first), SavedGames::Opened::league);
    auto after = League::GetAllGroupMatches();
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(std::tie(after[i]->id, after[i]->durum, after[i]->skor1, after[i]->skor2),
                  std::tie(before[i]->id, before[i]->durum, before[i]->skor1, before[i]->skor2));
    }
    EXPECT_EQ(League::group()->week(), 3);
    EXPECT_EQ(League::score, score);
    EXPECT_EQ(*User.squad->shooters, squad);
    // Three matches were saved before, yet opening a career starts the count again from 0.
    EXPECT_EQ(GameContext::gameCount, 0);
}

TEST_F(Career, PlayOffAndFinalTournamentFilesAreOneEntry) {
    DataOrgPtr org = DataManager::CreateOrg("EU16");
    auto teams = NewOrg::StartNewOrg(*org);
    ASSERT_TRUE(CupStart::CreatePlayoff(org, teams[0], teams));
    ASSERT_TRUE(CupStart::DoStart(org, teams[0]).ok());
    // The tournament file is made by hand with just its ids and phase, which spares the test from
    // playing through the play-off.
    GameData tournament;
    tournament.org_id = org->id;
    tournament.parentOrg_id = org->id;
    tournament.team_id = teams[0]->id;
    tournament.phase = Phase::groups;
    // With competition and parent both 13, FileName yields game_13_2, which lies beside the
    // play-off's game_13 and does not replace it.
    ASSERT_TRUE(DataFile::SaveClass(GameData::FileName(org->id, org->id), tournament).ok());
    ASSERT_TRUE(DataFile::Exists("game_13_2"));

    SavedCareers careers = SavedGames::List();
    EXPECT_TRUE(careers.leagues.empty());
    ASSERT_EQ(careers.cups.size(), 1u);
    // The two files share one pair; a second member that is not null shows that the other file was
    // joined to the entry.
    EXPECT_NE(careers.cups[0].second, nullptr);
    EXPECT_EQ(careers.cups[0].first->org->kod, "EU16");
}

TEST_F(Career, ALoneCupFileOrADamagedCareerIsNotListed) {
    GameData lone;
    // This is a cup file whose league file, game_1, does not exist. Together with the unreadable
    // game_2 it is all the folder holds, so both lists must be empty.
    lone.org_id = 10, lone.parentOrg_id = 1, lone.team_id = 1;
    ASSERT_TRUE(DataFile::SaveClass("game_1_2", lone).ok());
    ASSERT_TRUE(DataFile::SaveString("game_2", "not a save").ok());
    SavedCareers careers = SavedGames::List();
    EXPECT_TRUE(careers.leagues.empty());
    EXPECT_TRUE(careers.cups.empty());
}

TEST_F(Career, AClubFriendlyLeavesTheNationalOneAlone) {
    // The fixture's SetUp does not touch FMGameData::current, so a record left by an earlier test
    // is dropped before loading.
    FMGameData::current.reset();
    FMGameData::Load();
    FMGameData::current->nat_score = 7;
    FMGameData::current->nat_match->skor1 = 2;
    ASSERT_TRUE(FMGameData::Save().ok());

    User.SetupTeam(DataManager::CreateTeam(1), nullptr);
    // A friendly has no league to take a match from, so the context is filled in by hand before
    // SaveGame uses it.
    GameContext::match = std::make_shared<DataMatch>();
    GameContext::match->team1 = DataManager::CreateTeam(1);
    GameContext::match->team2 = DataManager::CreateTeam(2);
    GameContext::matchMode = MatchMode::friendly;
    MatchOutcome o = Outcome(1, 1, true);
    ASSERT_TRUE(MatchEnd::SaveGame(o).ok());

    // The record in memory is thrown away so that the checks below read what was written to disk.
    FMGameData::current.reset();
    FMGameData::Load();
    // The 1-1 draw is worth 1 point, which goes to the club side, while the national values 7 and
    // 2 stay as saved.
    EXPECT_EQ(FMGameData::current->club_score, 1);
    EXPECT_EQ(FMGameData::current->club_team_id, 1);
    EXPECT_EQ(FMGameData::current->club_match->durum, 1);
    EXPECT_EQ(FMGameData::current->nat_score, 7);
    EXPECT_EQ(FMGameData::current->nat_match->skor1, 2);
}

TEST_F(Career, TheLoserOfAFinalSeesTheOtherChampion) {
    StartLeague("TSL", 2);
    PlaySeasonUserAlways(false);
    DataTeamPtr champion = SeasonEnd::Conclude().champion;
    ASSERT_NE(champion, nullptr);
    EXPECT_NE(champion->id, User.team->id);
    EXPECT_FALSE(League::achievementOk);
    // The picture depends on the competition's code as well as on the result: the same lost season
    // gives 2 for CL and 0 for TSL.
    EXPECT_EQ(SeasonEnd::CupPicture("CL"), 2);
    EXPECT_EQ(SeasonEnd::CupPicture("TSL"), 0);
}

namespace {

TEST_F(Career, AChampionsAchievementCountsOnlyOnceTheServiceTookIt) {
    StartLeague("TSL", 2);
    PlaySeasonUserAlways(true);
    AcceptingGamesService service;
    service.takesAchievements = false;
    // Declared after the service it refers to, so it is destroyed first and does not outlive it.
    UsingGamesService inUse(service);
    const std::string achievement = Board::GetAchievementId("TSL");
    const std::string board = Board::GetLeaderboardId("TSL");
    // Refused: not counted, so the next season end asks again.
    SeasonEnd::Conclude();
    EXPECT_FALSE(League::achievementOk);
    service.takesAchievements = true;
    ASSERT_EQ(SeasonEnd::Conclude().champion->id, User.team->id);
    EXPECT_TRUE(League::achievementOk);
    SeasonEnd::Conclude();
    // Three season ends leave three entries. The refused attempt is recorded too, the accepted one
    // is not repeated, and the score is posted once, after the achievement was taken.
    EXPECT_EQ(service.reports,
              (std::vector<std::string>{"achievement " + achievement, "achievement " + achievement,
                                        "score " + board + " " + std::to_string(League::score)}));
}

TEST_F(Career, ACareerMarkedDoneWithoutTheServicesUnlockPostsItAgain) {
    StartLeague("TSL", 2);
    PlaySeasonUserAlways(true);
    // As saved when every report counted as taken.
    League::achievementOk = true;
    AcceptingGamesService service;
    UsingGamesService inUse(service);
    // The first season end posts the achievement although the career already marks it as done; the
    // second must add nothing. No score entry is expected either.
    SeasonEnd::Conclude();
    SeasonEnd::Conclude();
    EXPECT_TRUE(League::achievementOk);
    EXPECT_EQ(service.reports,
              std::vector<std::string>{"achievement " + Board::GetAchievementId("TSL")});
}

}  // namespace
