// The end-of-match screen: the XP lines, both sides' grids, and what next and replay do with
// the match and its save.
#include "modes/freekick/menu_mac_sonu.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "competition/competition_setup.h"
#include "competition/fm_game_data.h"
#include "competition/game_data.h"
#include "competition/league.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "hud_fixture.h"
#include "match/gk_controller.h"
#include "match/player_controller.h"
#include "services/ads.h"
#include "support/scratch_dir.h"
#include "ui/framework/dialog.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/loading.h"
#include "ui/framework/scene_pass.h"
#include "ui/framework/text_case.h"

namespace hud_test {
namespace {

namespace fs = std::filesystem;

// The match scene's screens as the game builds them: the HUD, the end screen, the overlays.
class MatchEndScreen : public HudTest {
  protected:
    // These builders stand in for the real scenes, so leaving the match shows up as a count. They
    // are registered before SetUp loads the match scene.
    MatchEndScreen() {
        engine::Scenes::Register("menu", [this](engine::Scene&) { ++menuLoads; });
        engine::Scenes::Register("stadium", [this](engine::Scene&) { ++stadiumLoads; });
    }
    ~MatchEndScreen() override {
        // The builders must not outlive the counters they hold.
        engine::Scenes::Register("menu", [](engine::Scene&) {});
        engine::Scenes::Register("stadium", [](engine::Scene&) {});
        // The last friendly is kept in a static, which would otherwise carry over into the next
        // test. This body runs before the base destructor drops the loop.
        FMGameData::current.reset();
    }

    void Build(engine::Scene& scene) override {
        // The base comes first because it creates the GUI host and the HUD that ShowScreen closes.
        HudTest::Build(scene);
        screen = AddMatchEndScreen(scene, stage);
        CreateWindowObject(scene, stage, "ui/scene_pass")->AddComponent<ScenePass>();
        dialog = CreateWindowObject(scene, stage, "ui/dialog")->AddComponent<Dialog>();
        CreateWindowObject(scene, stage, "ui/loading")->AddComponent<Loading>();
    }

    // What the end of the match does: the HUD goes, the screen comes up.
    void ShowScreen() {
        hud->Close();
        screen->Show();
        // Five frames, enough for the layout that a tap on a button relies on. A failed assertion
        // here returns from this helper only, not from the test that called it.
        RunFor(0.1f);
        ASSERT_TRUE(screen->isVisible());
    }

    Control* Button(const char* name) const { return screen->GetControl(name); }

    // The dialog's close button once the dialog has come up, and its closing animation.
    void CloseDialog() {
        // The dialog needs its opening time before its button can be tapped, and the closing
        // animation must run out before isOpen turns false.
        RunFor(0.5f);
        ASSERT_TRUE(Dialog::isOpen());
        Tap(dialog->GetControl("btn close"));
        RunFor(1);
        EXPECT_FALSE(Dialog::isOpen());
    }

    // The tests read saves back from this directory and block writing to it. As a member it exists
    // before SetUp runs, so it also covers whatever the league set-up writes.
    ScratchDataDir dir;
    Menu_MacSonu* screen = nullptr;
    Dialog* dialog = nullptr;
    int menuLoads = 0;
    int stadiumLoads = 0;
};

// The user's first match of a league season, saved with its week.
class LeagueMatchEnd : public MatchEndScreen {
  protected:
    // The order matters: old league state is cleared, a new SL season is started with the first
    // team as the user's, and only then can its next match be prepared. A failed assertion makes
    // SetUp stop before it builds a scene without a match.
    void SetUpMatch() override {
        ResetLeague();
        const DataOrgPtr org = DataManager::CreateOrg("SL");
        ASSERT_NE(org, nullptr);
        std::vector<DataTeamPtr> teams = NewOrg::StartNewOrg(*org);
        ASSERT_FALSE(teams.empty());
        ASSERT_TRUE(LeagueStart::DoStart(org, teams[0], teams, 2).ok());
        ASSERT_NE(NextMatch::Prepare(MatchMode::league), nullptr);
    }
    ~LeagueMatchEnd() override { ResetLeague(); }

    // League and Game keep their state in statics, so this runs both before the season starts and
    // after the test. The tests expect gameCount to be exactly 1, which holds only if it starts
    // from 0.
    static void ResetLeague() {
        League::Initialize(nullptr, nullptr);
        League::SetValues(Phase::none, 0, false, false);
        Game::gameCount = 0;
    }

    // The name is built from the running competition's id, so it is right only while that league
    // is set.
    std::string FileName() const { return "game_" + std::to_string(League::orgId()); }

    // The user's side wins 3-1 with 4 XP from the HUD: 7 for the competition.
    void PlayWin() {
        // Scores go to the user's and the rival's side, not to home and away, because the fixture
        // list decides who plays at home. The win adds 3 to the HUD's 4 XP.
        Game::myTeam->score = 3;
        Game::rivalTeam->score = 1;
        hud->defScore = 1;
        hud->offScore = 3;
        hud->totScore = 4;
    }
};

// Win XP is 3, 1 or 0 from the user's point of view: 2-3 is a win when the user is away. The total
// adds the HUD's figures, so the first case shows 3 + 6 + 3 = 12.
TEST_F(MatchEndScreen, XpLinesByResultPopUpInTurn) {
    struct Case {
        const char* what;
        bool userAtHome;
        int home, away, def, off;
        int winXP;
    };
    const Case cases[] = {
        {"home win", true, 4, 2, 3, 6, 3},    {"home draw", true, 3, 3, 0, 2, 1},
        {"home defeat", true, 1, 4, 6, 1, 0}, {"away win", false, 2, 3, 4, 2, 3},
        {"away draw", false, 0, 0, 5, 0, 1},  {"away defeat", false, 5, 0, 0, 4, 0},
    };
    // Sides built again for the user away; the first ones' bodies stay in the scene.
    const std::vector<std::shared_ptr<Team>> firstSides = {Game::homeTeam, Game::awayTeam};
    bool timed = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This swap happens once, at the first away case, and is not undone, so the home cases
        // must stay ahead of the away cases in the table.
        if (!c.userAtHome && Game::myTeam == Game::homeTeam) {
            User.SetupTeam(Game::match->team2, nullptr);
            Rival.SetupTeam(Game::match->team1);
            // Builds the sides anew from the swapped set-up, so the scores below must be written
            // after it or they would land on the old teams.
            hud->CreateTeams();
            ASSERT_EQ(Game::myTeam, Game::awayTeam);
        }
        Game::homeTeam->score = c.home;
        Game::awayTeam->score = c.away;
        hud->defScore = c.def;
        hud->offScore = c.off;
        hud->totScore = c.def + c.off;
        screen->Show();

        const char* names[] = {"xp def", "xp off", "xp win", "xp tot"};
        EXPECT_EQ(Text(screen->GetControl("xp def"), "text"),
                  "Defensive XP : " + std::to_string(c.def));
        EXPECT_EQ(Text(screen->GetControl("xp off"), "text"),
                  "Offensive XP : " + std::to_string(c.off));
        EXPECT_EQ(Text(screen->GetControl("xp win"), "text"),
                  "Win XP : " + std::to_string(c.winXP));
        EXPECT_EQ(Text(screen->GetControl("xp tot"), "text"),
                  "Total XP : " + std::to_string(c.def + c.off + c.winXP));
        EXPECT_EQ(Text(screen->control(), "score"),
                  std::to_string(c.home) + " - " + std::to_string(c.away));
        EXPECT_EQ(MatchEnd::WinXP(screen->outcome()), c.winXP);
        // No frame has run since Show, so the lines must be hidden by Show itself, also when an
        // earlier case had left them visible.
        for (const char* name : names) EXPECT_FALSE(screen->GetControl(name)->visible) << name;

        if (!timed) {
            // Each line comes up at its time, one after the other.
            timed = true;
            // Nothing is up at 1.4 s, then one more line at each of 1.9, 2.4, 2.9 and 3.4 s. The
            // timing is followed in the first case only.
            RunFor(1.4f);
            for (int shown = 0; shown <= 4; ++shown) {
                for (int i = 0; i < 4; ++i) {
                    EXPECT_EQ(screen->GetControl(names[i])->visible, i < shown)
                        << names[i] << " with " << shown << " shown";
                }
                RunFor(0.5f);
            }
        } else {
            // All four lines must be up by 3.2 s, which narrows the last one to between 2.9 and
            // 3.2 s.
            RunFor(3.2f);
            for (const char* name : names) EXPECT_TRUE(screen->GetControl(name)->visible) << name;
        }
        // Closed so that the next case goes through Show from the start.
        screen->Close();
    }
}

TEST_F(MatchEndScreen, GridsListEachSidesKeeperThenItsFiveShooters) {
    Team& home = *Game::homeTeam;
    Team& away = *Game::awayTeam;
    // The figures differ between the sides, so a grid filled from the wrong team would fail: 2 of
    // 5 saved at home, 4 of 4 away.
    home.gkPlayer->saved = 2;
    home.gkPlayer->faced = 5;
    home.shotCount = 5;
    away.gkPlayer->saved = 4;
    away.gkPlayer->faced = 4;
    away.shotCount = 5;
    // These indices count shooters without the keeper, so players[1] and players[4] are found in
    // grid rows 2 and 5. One of them has two goals to show that the marker does not depend on the
    // number.
    home.players[1]->score = 1;
    home.players[4]->score = 2;
    away.players[0]->score = 1;
    ShowScreen();

    EXPECT_EQ(Text(screen->control(), "ad1"), Game::match->team1->ad);
    EXPECT_EQ(Text(screen->control(), "ad2"), Game::match->team2->ad);
    EXPECT_EQ(ImageOf(screen->GetControl("logo1")), Game::match->team1->logo());
    EXPECT_EQ(ImageOf(screen->GetControl("logo2")), Game::match->team2->logo());
    const glm::vec4 black{0, 0, 0, 1};
    struct Side {
        const GridController* grid;
        const Team& team;
        std::vector<size_t> scorers;
        const char* saves;
    };
    for (const Side& side :
         {Side{screen->grid1, home, {1, 4}, "2 / 5"}, Side{screen->grid2, away, {0}, "4 / 4"}}) {
        ASSERT_NE(side.grid, nullptr);
        SCOPED_TRACE(side.team.data->ad);
        EXPECT_EQ(side.grid->columnText(), UpperText(side.team.data->kisa_ad));
        const auto& rows = side.grid->rows();
        ASSERT_EQ(rows.size(), 6u);
        const GridRow& keeper = *rows[0];
        EXPECT_EQ(keeper.value("num"), "GK");
        EXPECT_EQ(keeper.value("ad"), side.team.gkPlayer->data->shortName());
        EXPECT_EQ(keeper.value("kurtaris"), side.saves);
        // Saves and the goal marker exclude each other: the keeper's row shows the first and hides
        // the second, and the shooters' rows do the reverse.
        EXPECT_TRUE(keeper["kurtaris"]->visible);
        EXPECT_FALSE(keeper["icon_gol"]->visible);
        EXPECT_EQ(keeper["icon_gol"]->color, black);
        for (size_t i = 0; i < 5; ++i) {
            // Row 0 is the keeper, so shooter i sits in row i + 1, which is also the number
            // printed: players[0] is shown as 1.
            const GridRow& row = *rows[i + 1];
            const PlayerController& shooter = *side.team.players[i];
            EXPECT_EQ(row.value("num"), std::to_string(i + 1));
            EXPECT_EQ(row.value("ad"), shooter.data->shortName());
            EXPECT_EQ(row.value("guc"), std::to_string(shooter.data->data->guc));
            EXPECT_EQ(row.value("poz"), TacticPosName(shooter.data->data->pozisyon));
            EXPECT_EQ(row["block"]->color, shooter.data->GetPosColor());
            EXPECT_EQ(ImageOf(row["foto"]), shooter.data->photo());
            EXPECT_FALSE(row["kurtaris"]->visible) << i;
            EXPECT_TRUE(row["icon_gol"]->visible) << i;
            // Only green against red is compared, so the exact shades may change without breaking
            // the test.
            const glm::vec4 marker = row["icon_gol"]->color;
            const bool scored =
                std::find(side.scorers.begin(), side.scorers.end(), i) != side.scorers.end();
            // Green for a scorer, red for the others.
            EXPECT_EQ(marker.g > marker.r, scored) << i;
        }
    }
}

TEST_F(LeagueMatchEnd, NextRecordsTheMatchOnceSavesItAndLoadsTheMenu) {
    PlayWin();
    // Held here because the checks after the tap are about this match, whatever Game::match points
    // to by then.
    const DataMatchPtr match = Game::match;
    ShowScreen();
    Tap(Button("btn_next"));
    EXPECT_EQ(menuLoads, 1);
    EXPECT_FALSE(Dialog::isOpen());
    EXPECT_EQ(Game::gameCount, 1);
    EXPECT_EQ(League::score, 7);
    EXPECT_EQ(match->durum, 1);
    // skor1 belongs to the home side, so the 3-1 win is stored as 1-3 when the user plays away.
    const bool userAtHome = Game::myTeam == Game::homeTeam;
    EXPECT_EQ(match->skor1, userAtHome ? 3 : 1);
    EXPECT_EQ(match->skor2, userAtHome ? 1 : 3);

    // Read back from the file, so the checks cover what was written and not just the state in
    // memory.
    const auto saved = DataFile::LoadClass<GameData>(FileName());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->score, 7);
    EXPECT_EQ(saved->week, 1);
    // durum is 1 for a played match, so the sum counts them. The user's own match gives 1, and
    // anything above that comes from the simulated ones.
    int played = 0;
    for (const DataMatchPtr& m : saved->matches) played += m->durum;
    EXPECT_GT(played, 1) << "the rest of the week is simulated with it";
}

// Every advert is ready; each one runs until the test ends it.
class HeldAdverts : public AdsService {
  public:
    std::vector<std::string> shown;
    // The callback of the advert on show. Until a test calls it the advert counts as running, and
    // a further Show would replace it.
    AdsCallback running;

    bool IsReady(AdsZone) override { return true; }
    void Show(AdsZone zone, AdsCallback done) override {
        shown.push_back(Ads::ZoneName(zone));
        running = std::move(done);
    }
};

TEST_F(LeagueMatchEnd, NextSavesThenShowsTheNextAdvertAndLoadsTheMenuHoweverItEnds) {
    HeldAdverts adverts;
    // Ads is given the address of a local object, so it has to be detached again before the test
    // returns.
    Ads::Use(&adverts);
    Ads::SetupZones({AdsZone::video, AdsZone::rewardedVideo});
    PlayWin();
    ShowScreen();
    Tap(Button("btn_next"));
    EXPECT_EQ(adverts.shown, std::vector<std::string>{"video"});
    // The advert's callback has not been called yet, so a file found now was written before the
    // advert ended.
    EXPECT_NE(DataFile::LoadClass<GameData>(FileName()), nullptr) << "saved before the advert";
    RunFor(1);
    EXPECT_EQ(menuLoads, 0) << "the advert is still running";
    ASSERT_TRUE(adverts.running);
    // A skipped advert is the less favourable ending; the menu must load all the same.
    adverts.running(AdsResult::skipped);
    RunFor(0.1f);
    EXPECT_EQ(menuLoads, 1);
    Ads::Use(nullptr);
    Ads::SetupZones({});
}

// Recording the match and writing the file are separate steps. The first happens once in memory,
// even when the write fails, and a retry repeats only the second.
TEST_F(LeagueMatchEnd, AFailedSaveKeepsTheMatchRecordedOnceUntilTheRetryWritesIt) {
    PlayWin();
    dir.BlockWrites();
    ShowScreen();

    Tap(Button("btn_next"));
    RunFor(0.5f);
    EXPECT_TRUE(Dialog::isOpen());
    EXPECT_FALSE(Loading::isOpen());
    EXPECT_EQ(menuLoads, 0);
    EXPECT_TRUE(screen->saveFailed());
    // The result already counts although nothing could be written. Recording it again on a retry
    // would raise gameCount to 2.
    EXPECT_EQ(Game::gameCount, 1);
    EXPECT_EQ(League::score, 7);

    // Closing the dialog brings the screen back with a retry and a way on, but no replay.
    CloseDialog();
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(Text(Button("btn_next"), "text"), "TRY AGAIN");
    EXPECT_TRUE(Button("btn_continue")->visible);
    EXPECT_FALSE(Button("btn_again")->visible);

    // Still blocked: it fails again without recording the match a second time.
    Tap(Button("btn_next"));
    RunFor(0.5f);
    EXPECT_TRUE(Dialog::isOpen());
    EXPECT_EQ(Game::gameCount, 1);
    EXPECT_EQ(League::score, 7);
    CloseDialog();

    // Once the directory can be written, the retry writes the match and goes on.
    dir.UnblockWrites();
    Tap(Button("btn_next"));
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(Game::gameCount, 1);
    EXPECT_EQ(League::score, 7);
    // The file must hold the result recorded at the first attempt, since the retry did not record
    // it again.
    const auto saved = DataFile::LoadClass<GameData>(FileName());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->score, 7);
    EXPECT_EQ(saved->week, 1);
}

// Going on without a file leaves the result in memory only, where the next ordinary save has to
// pick it up.
TEST_F(LeagueMatchEnd, ContinuingAfterAFailedSaveKeepsTheMatchForTheNextSave) {
    PlayWin();
    const DataMatchPtr match = Game::match;
    dir.BlockWrites();
    ShowScreen();
    Tap(Button("btn_next"));
    CloseDialog();

    // Its action, not a tap: the layout puts TRY AGAIN over the continue button.
    screen->Continue_Click();
    loop->RunFrame();
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(Game::gameCount, 1);
    EXPECT_EQ(League::score, 7);
    EXPECT_EQ(match->durum, 1);

    dir.UnblockWrites();
    // Saved through GameData directly, with the end screen no longer involved, so the match can
    // only come from the league's own state.
    ASSERT_TRUE(GameData::Save().ok());
    const auto saved = DataFile::LoadClass<GameData>(FileName());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->score, 7);
    bool found = false;
    for (const DataMatchPtr& m : saved->matches) {
        // Loading creates new match objects, so the match is found by its id and not by its
        // pointer.
        if (m->id != match->id) continue;
        found = true;
        EXPECT_EQ(m->durum, 1);
        // The sum is 3 + 1 whether the user played at home or away.
        EXPECT_EQ(m->skor1 + m->skor2, 4);
    }
    // Without this the test would pass if the match were absent from the save, because the loop
    // would then check nothing.
    EXPECT_TRUE(found);
}

TEST_F(MatchEndScreen, NextKeepsAFriendlyAsTheLastClubFriendly) {
    Game::homeTeam->score = 2;
    Game::awayTeam->score = 2;
    hud->offScore = hud->totScore = 4;
    ShowScreen();
    Tap(Button("btn_next"));
    EXPECT_EQ(menuLoads, 1);
    // Dropping the copy in memory forces Load to take the values from the file.
    FMGameData::current.reset();
    FMGameData::Load();
    ASSERT_NE(FMGameData::current, nullptr);
    const FMGameData& fm = *FMGameData::current;
    // Four XP from the HUD and one for the 2-2 draw.
    EXPECT_EQ(fm.club_score, 4 + 1);
    EXPECT_EQ(fm.club_team_id, kHomeId);
    ASSERT_NE(fm.club_match, nullptr);
    EXPECT_EQ(fm.club_match->durum, 1);
    EXPECT_EQ(fm.club_match->skor1, 2);
    EXPECT_EQ(fm.club_match->skor2, 2);
}

TEST_F(MatchEndScreen, ReplayLoadsTheStadiumAgainAndSavesNothing) {
    // A 3-0 win with XP gives the end screen something worth recording, so an empty directory
    // afterwards means that replay discarded it.
    Game::homeTeam->score = 3;
    hud->offScore = hud->totScore = 6;
    const DataMatchPtr match = Game::match;
    ShowScreen();
    // Its action, not a tap: the layout puts NEXT over the replay button.
    screen->Again_Click();
    loop->RunFrame();
    EXPECT_EQ(stadiumLoads, 1);
    EXPECT_EQ(menuLoads, 0);
    // The match stays unplayed, so it can be played again from the start.
    EXPECT_EQ(match->durum, 0);
    EXPECT_FALSE(DataFile::Exists(FMGameData::kFileName));
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace hud_test
