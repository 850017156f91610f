// The home screen on the real menu scene with the shipped layouts, over a scratch data folder
// that the competition code filled: the careers and their columns, the friendlies, the
// challenge's best, the first screen after a match, opening a career, the new button and the
// desktop's ways out. Screens of other folders that are not built yet stand in as named screens.
#include "ui/screens/menu_ana.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "competition/competition_setup.h"
#include "competition/fm_game_data.h"
#include "competition/hs_game_data.h"
#include "competition/league.h"
#include "competition/match_end.h"
#include "competition/tournament_start.h"
#include "content/textures/register.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "data/squads.h"
#include "engine/app_loop.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout_loader.h"
#include "engine/gui/scroll_view.h"
#include "engine/scene.h"
#include "engine/scripted_input.h"
#include "match/game.h"
#include "match/geom_random.h"
#include "math/cosmetic_random.h"
#include "stadium/stadium_scene.h"
#include "support/gui_tap.h"
#include "support/scratch_dir.h"
#include "ui/framework/dialog.h"
#include "ui/framework/game_gui.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/loading.h"
#include "ui/framework/menu.h"
#include "ui/framework/menu_item.h"
#include "ui/framework/quit_prompt.h"
#include "ui/framework/text_case.h"
#include "ui/screens/menu_scene.h"
#include "ui/screens/menu_scene_fixture.h"

namespace {

using engine::gui::Control;

// Checks the home screen from the saved files it lists to the screens a tap opens. The fixture's
// static helpers play and save careers through the competition code; WriteCareers then clears the
// running state, so the rows have to come from the files alone. A test loads the scene, picks a
// tab and reads the grid, or taps a control and runs frames until fades and overlays are over. A
// case that needs a clean start resets the static state or loads the scene again itself. The row
// layouts are checked at the end on a bare stage, without the menu scene.
const glm::vec4 kGrey = glm::vec4(60, 60, 60, 255) / 255.0f;

// A button's caption is its child named "text"; a button without one gives an empty text. Other
// controls, and null, give the marker at the end, so a wrong control cannot pass for an empty
// caption.
std::string TextOf(const Control* control) {
    if (auto* label = dynamic_cast<const engine::gui::Label*>(control)) return label->text();
    if (auto* button = dynamic_cast<const engine::gui::Button*>(control)) {
        const Control* text = button->FindChild("text");
        return text ? TextOf(text) : "";
    }
    return "<none>";
}

class HomeScreen : public menu_scene_test::MenuSceneTest {
  protected:
    // Both records are static and would outlive a test, so each test starts without them and finds
    // only what its own scratch folder holds.
    HomeScreen() : MenuSceneTest({1280, 720}, {.cosmetic = 3}) {
        FMGameData::current.reset();
        HSGameData::current.reset();
    }
    // A request that a failed test left waiting would otherwise send the next test's menus to the
    // match start screen.
    ~HomeScreen() override { pendingQuickMatch.reset(); }

    // The menu scene as the game builds it; after its first frames the first screen is up.
    void LoadMenu() { MenuSceneTest::LoadMenu(1); }

    // The tab the frame's strip shows selected: the one in the line's colour.
    static int OpenFrameTab() {
        const Control* line = Menu::current->GetControl("_line");
        for (int id = 0; id < 10; ++id) {
            // A missing or hidden button is passed over. The lowest id with exactly the line's
            // colour wins, and -1 means no tab is lit.
            const Control* tab = Menu::current->pnl_buttons->Find("btn" + std::to_string(id));
            if (tab && tab->visible && tab->color == line->color) return id;
        }
        return -1;
    }
    Menu_Ana* home() const { return Menu_Ana::current; }
    const GridController& grid() const { return *home()->grid; }
    std::string Active() const {
        return Menu::activeMenu() ? Menu::activeMenu()->screenName() : "";
    }

    void OpenTab(int tab) {
        Tap(Menu::current->pnl_buttons->Find("btn" + std::to_string(tab)));
        // A failed assertion here ends only this helper; the calling test goes on.
        ASSERT_EQ(home()->menuId(), tab);
    }
    void Press(engine::Key key) {
        const int64_t frame = engine::Time::frameCount() + 1;
        // Down in the next frame, up in the one after, and a third frame for the menus to react.
        input.AtFrame(frame, engine::InputEvent::KeyDown(key));
        input.AtFrame(frame + 1, engine::InputEvent::KeyUp(key));
        RunFor(3 * kDt);
    }
    Control* Column(size_t row, const char* column) const { return (*grid().rows()[row])[column]; }

    // The saves, written as the game writes them.
    static void StartLeague(const char* code, int teamIndex) {
        DataOrgPtr org = DataManager::CreateOrg(code);
        auto teams = NewOrg::StartNewOrg(*org);
        ASSERT_TRUE(LeagueStart::DoStart(org, teams[size_t(teamIndex)], teams, 2).ok());
    }
    // The user wins each: XP 3 a match.
    static void PlayLeagueMatches(int count) {
        for (int i = 0; i < count; ++i) {
            // Prepare also sets up the match that SaveGame books, so the two calls go in pairs.
            DataMatchPtr m = NextMatch::Prepare(MatchMode::league);
            ASSERT_NE(m, nullptr);
            MatchOutcome o;
            // The three goals go to the user's own side, 3 - 0 at home and 0 - 3 away; the other
            // side's count keeps its default.
            o.userIsHome = m->t1_id == User.team->id;
            (o.userIsHome ? o.homeGoals : o.awayGoals) = 3;
            ASSERT_TRUE(MatchEnd::SaveGame(o).ok());
        }
    }
    // The running league's club cup, saved as its "_2" file.
    static void EnterClubCup(const char* code) {
        // Needs a running league: its organisation and the user's team are what the entry is built
        // from. The groups have to be made before DoStart saves the cup.
        auto entry = TournamentStart::StartTournament(0, League::org, DataManager::CreateOrg(code),
                                                      User.team->id, {});
        ASSERT_TRUE(TournamentStart::DoCreateGroups(entry));
        ASSERT_TRUE(TournamentStart::DoStart(entry).ok());
    }
    static void StartNationalCup(const char* code) {
        DataOrgPtr org = DataManager::CreateOrg(code);
        auto teams = NewOrg::StartNewOrg(*org);
        ASSERT_TRUE(CupStart::CreatePlayoff(org, teams[0], teams));
        ASSERT_TRUE(CupStart::DoStart(org, teams[0]).ok());
    }
    // A friendly the user played as the given side, home won 2 - 1.
    static void PlayFriendly(int homeId, int awayId, bool userIsHome) {
        auto match = std::make_shared<DataMatch>();
        match->t1_id = homeId, match->t2_id = awayId;
        match->team1 = DataManager::CreateTeam(homeId);
        match->team2 = DataManager::CreateTeam(awayId);
        User.SetupTeam(userIsHome ? match->team1 : match->team2, nullptr);
        // SaveGame gets only the outcome; the match and its mode reach it through the context, so
        // both are set first.
        GameContext::match = match;
        GameContext::matchMode = MatchMode::friendly;
        MatchOutcome o;
        // The 4 is the user's XP before the result counts: a user at home wins 2 - 1 and gets 3
        // more, 7 in all, while a user away stays at 4.
        o.homeGoals = 2, o.awayGoals = 1, o.userIsHome = userIsHome, o.offensiveXP = 4;
        ASSERT_TRUE(MatchEnd::SaveGame(o).ok());
        GameContext::Reset();
    }
    static void SaveChallenge(int level, int score) {
        // Save takes no argument and writes the current record, so the result is put there first.
        HSGameData::current = std::make_shared<HSGameData>();
        HSGameData::current->level = level;
        HSGameData::current->score = score;
        ASSERT_TRUE(HSGameData::Save().ok());
    }

    // Two leagues, one with its club cup, and a national-team cup; a copy of a career under id
    // 4, a damaged file; a challenge result.
    void WriteCareers() {
        StartLeague("SL", 0);  // still at week 0
        slTeam = User.team->ad;
        StartLeague("EPL", 3);
        eplTeam = User.team->ad;
        PlayLeagueMatches(2);
        // Read while the league is still the running competition, before the two cups start.
        eplScore = League::score;
        EnterClubCup("CL");
        StartNationalCup("EU16");
        // Valid content under a number the list must leave out, beside a file that cannot be read
        // at all; neither may add a row.
        auto copy = DataFile::LoadClass<GameData>("game_1");
        ASSERT_NE(copy, nullptr);
        ASSERT_TRUE(DataFile::SaveClass("game_4", *copy).ok());
        ASSERT_TRUE(DataFile::SaveString("game_5", "not a save").ok());
        SaveChallenge(3, 120);
        // Only the files are left: nothing runs, as when the game starts.
        GameContext::Reset();
        League::Initialize(nullptr, nullptr);
        User.SetupTeam(nullptr, nullptr);
        FMGameData::current.reset();
        HSGameData::current.reset();
    }

    int eplScore = 0;
    std::string slTeam, eplTeam;
};

// One career column as the row shows it; a grey column has none.
struct ColumnView {
    // Null marks a grey column, whose stage and XP are then not compared.
    const char* name = nullptr;
    std::string stage;
    std::string xp;
};

TEST_F(HomeScreen, EachCareerShowsItsTeamAndACompetitionColumnOrAGreyOne) {
    WriteCareers();
    LoadMenu();
    ASSERT_EQ(Active(), "Menu_Ana");
    struct RowView {
        std::string team;  // not checked when empty
        ColumnView org1, org2;
    };
    struct Case {
        int tab;
        std::vector<RowView> rows;
    };
    const std::string eplXP = "XP " + std::to_string(eplScore);
    // One row for each career: org1 is the competition itself and org2 its club cup, with empty
    // braces for a grey column. The first league was saved at week 0 and shows week 1; the second
    // has two matches played and shows week 2.
    const Case cases[] = {
        {Menu_Ana::kLeagues,
         {{UpperText(slTeam), {"Liga Peninsular", "Week   1 / 38", "XP 0"}, {}},
          {UpperText(eplTeam),
           {"English Crown League", "Week   2 / 38", eplXP},
           {"Continental Masters Cup", "Groups", "XP 0"}}}},
        {Menu_Ana::kCups, {{"", {"European Nations Cup", "Play-offs", "XP 0"}, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        OpenTab(c.tab);
        ASSERT_EQ(grid().rows().size(), c.rows.size()) << "no id 4, no damaged file";
        for (size_t r = 0; r < c.rows.size(); ++r) {
            SCOPED_TRACE(r);
            const GridRow& row = *grid().rows()[r];
            if (!c.rows[r].team.empty()) {
                EXPECT_EQ(row.value("t_ad"), c.rows[r].team);
            }
            for (const auto& [key, view] :
                 {std::pair{"org1", c.rows[r].org1}, {"org2", c.rows[r].org2}}) {
                SCOPED_TRACE(key);
                Control* column = Column(r, key);
                const bool career = view.name != nullptr;
                EXPECT_EQ(column->color, career ? glm::vec4(1) : kGrey);
                EXPECT_EQ(column->enabled, career) << "a grey column takes no click";
                for (const char* part : {"o_logo", "o_ad", "o_asama", "o_puan"}) {
                    EXPECT_EQ(column->Find(part)->visible, career) << part;
                }
                if (!career) continue;
                EXPECT_EQ(TextOf(column->Find("o_ad")), view.name);
                EXPECT_EQ(TextOf(column->Find("o_asama")), view.stage);
                EXPECT_EQ(TextOf(column->Find("o_puan")), view.xp);
            }
        }
    }
    // The season saved before its first match shows week 1, and its record now says so.
    OpenTab(Menu_Ana::kLeagues);
    // Each career column carries its record in an any. Given a pointer, any_cast returns null on
    // another type instead of throwing, so the assertion below can catch it.
    const GameDataPtr* sl = std::any_cast<GameDataPtr>(&Column(0, "org1")->data);
    ASSERT_NE(sl, nullptr);
    EXPECT_EQ((*sl)->week, 1);
}

TEST_F(HomeScreen, TheNewButtonFollowsTheTabAndTheGridGrowsARowHighPerRow) {
    struct Case {
        int tab;
        const char* caption;
        size_t rows;       // with the careers written
        bool shownAlways;  // the button; the challenge's waits for its scene
    };
    const Case cases[] = {{Menu_Ana::kLeagues, "NEW LEAGUE", 2, true},
                          {Menu_Ana::kCups, "NEW CUP", 1, true},
                          {Menu_Ana::kFriendlies, "NEW MATCH", 0, true},
                          {Menu_Ana::kScores, "NEW SCORE", 1, false}};
    // The pass without saves has to come first, as the files stay in the scratch folder once
    // written. The checks after the loop read the last case of the second pass, the scores tab.
    for (const bool saves : {false, true}) {
        SCOPED_TRACE(saves ? "with saves" : "without saves");
        if (saves) WriteCareers();
        LoadMenu();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.tab);
            OpenTab(c.tab);
            const size_t rows = saves ? c.rows : 0;
            ASSERT_EQ(grid().rows().size(), rows);
            EXPECT_EQ(TextOf(home()->btn_new->FindChild("text")), c.caption);
            // Asked of the screen and not fixed, because another test in the same process may have
            // registered the challenge's scene.
            EXPECT_EQ(home()->btn_new->visible, c.shownAlways || Menu_Ana::ChallengeReady());
            // A height of 70 for each row and one more for the button: two leagues give 210, an
            // empty tab 70.
            EXPECT_EQ(grid().control()->size.y, 70.0f * float(rows) + 70);
            if (!home()->btn_new->visible) continue;
            RunFor(kDt);
            // The button has to start under the last row, or under the grid's top edge when there
            // is none, and end inside the grid.
            const float below = rows ? grid().rows().back()->control->worldBounds().max.y
                                     : grid().control()->worldBounds().min.y;
            EXPECT_GE(home()->btn_new->worldBounds().min.y, below);
            EXPECT_LE(home()->btn_new->worldBounds().max.y, grid().control()->worldBounds().max.y);
        }
    }
    // The best challenge result is the scores tab's one row.
    EXPECT_EQ(grid().rows()[0]->value("level"), "Level : 3");
    EXPECT_EQ(grid().rows()[0]->value("score"), "Score : 120 P");
}

TEST_F(HomeScreen, TheLastFriendlyOfEachKindLeavingOutAClubMatchOfAGermanTeam) {
    const int german = 61;  // VfB Kronau
    const int germany = 302;
    struct Row {
        const char* info;
        std::string t1, t2;
        const char* xp;  // a win brings 3 more
    };
    struct Case {
        const char* name;
        int clubHome, clubAway;
        bool userHomeInClub;
        bool nationalPlayed;
        std::vector<Row> rows;
    };
    // Clubs 1 and 2 are not German, and a star marks the user's side. In the first case the user
    // wins the club match at home, 4 + 3 = 7, and loses the national one away, which leaves 4.
    const Case cases[] = {
        {"both kinds",
         1,
         2,
         true,
         true,
         {{"LAST MATCH  (Club)", "UD VILLAFRANCA DEL SOL *", "RACING ROBLEDO", "XP 7"},
          {"LAST MATCH  (Nat)", "GERMANY", "FRANCE *", "XP 4"}}},
        {"a German club away",
         1,
         german,
         false,
         true,
         {{"LAST MATCH  (Nat)", "GERMANY", "FRANCE *", "XP 4"}}},
        {"a German club at home, no national match", german, 2, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file and the record in memory both go, or the friendlies of the case before would be
        // listed again.
        DataFile::DeleteFile(FMGameData::kFileName);
        FMGameData::current.reset();
        PlayFriendly(c.clubHome, c.clubAway, c.userHomeInClub);
        if (c.nationalPlayed) PlayFriendly(germany, 301, false);
        // Dropped once more, so the screen has to read what was saved.
        FMGameData::current.reset();
        LoadMenu();
        OpenTab(Menu_Ana::kFriendlies);
        ASSERT_EQ(grid().rows().size(), c.rows.size());
        for (size_t r = 0; r < c.rows.size(); ++r) {
            const GridRow& row = *grid().rows()[r];
            EXPECT_EQ(row.value("info"), c.rows[r].info);
            EXPECT_EQ(row.value("t1_ad"), c.rows[r].t1);
            EXPECT_EQ(row.value("t2_ad"), c.rows[r].t2);
            EXPECT_EQ(row.value("skor"), "2 - 1");
            EXPECT_EQ(row.value("puan"), c.rows[r].xp);
        }
    }
}

TEST_F(HomeScreen, AfterAMatchTheMenusOpenOnTheScreenOfTheModePlayed) {
    struct Case {
        const char* name;
        MatchMode mode;
        int firstTeam;  // of the last match; 0 for none
        const char* screen;
        int tab;  // the tab that opens; the league screen's is its own
    };
    const Case cases[] = {
        {"first start", MatchMode::none, 0, "Menu_Ana", Menu_Ana::kLeagues},
        {"national friendly", MatchMode::friendly, 302, "Menu_HizliMac", 1},
        {"club friendly", MatchMode::friendly, 1, "Menu_HizliMac", 0},
        {"league match", MatchMode::league, 1, "Menu_HaftaSonuc", -1},
        {"tournament match", MatchMode::tournament, 0, "Menu_Turnuva", 1},
        {"challenge", MatchMode::hs, 0, "Menu_Ana", Menu_Ana::kScores},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameContext::Reset();
        if (c.mode == MatchMode::league) {
            // The week's results need the week played.
            StartLeague("SL", 0);
            PlayLeagueMatches(1);
        } else if (c.mode == MatchMode::tournament) {
            // The hub judges the play-offs of a running cup.
            StartNationalCup("EU16");
            ASSERT_NE(NextMatch::Prepare(MatchMode::tournament), nullptr);
        } else if (c.firstTeam) {
            Game::match = std::make_shared<DataMatch>();
            // The first side is enough to tell a national match from a club one: 302 opens tab 1,
            // and 1 opens tab 0.
            Game::match->team1 = DataManager::CreateTeam(c.firstTeam);
        }
        // Set after the set-up above, which plays or prepares matches of its own, so the scene
        // finds exactly this mode.
        Game::matchMode = c.mode;
        Game::mode = GameMode::penalty;
        LoadMenu();
        EXPECT_EQ(Active(), c.screen);
        if (c.tab >= 0) {
            EXPECT_EQ(OpenFrameTab(), c.tab);
        }
        if (Active() == "Menu_Ana") {
            // Leagues and cups share template 0; the tabs after them use their own number less
            // one.
            const size_t rowKind = c.tab <= Menu_Ana::kCups ? 0 : size_t(c.tab) - 1;
            EXPECT_EQ(grid().rowTemplate, home()->rowTemplates[rowKind]);
        }
        // Both are used up by the first screen, so the next load of the menus does not open there
        // again.
        EXPECT_EQ(Game::matchMode, MatchMode::none);
        EXPECT_EQ(Game::mode, GameMode::none);
    }
}

TEST_F(HomeScreen, ACareerColumnOpensItsCompetitionOnItsScreenAsOnAFirstVisit) {
    WriteCareers();
    struct Case {
        const char* name;
        size_t row;
        const char* column;
        const char* code;    // the running competition after; none when nothing opened
        const char* screen;  // shown after
    };
    const Case cases[] = {
        {"a league season", 0, "org1", "SL", "Menu_Lig"},
        {"its club cup", 1, "org2", "CL", "Menu_Turnuva"},
        {"a grey column", 0, "org2", nullptr, "Menu_Ana"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        League::Initialize(nullptr, nullptr);
        LoadMenu();
        // Each was seen before, so a reset shows.
        for (const char* name : {"Menu_Lig", "Menu_Oyuncular", "Menu_Gruplar", "Menu_Turnuva"}) {
            // Showing and closing a screen takes its first-visit mark away; only opening a career
            // may bring it back.
            Screen(name)->Show();
            Screen(name)->Close();
        }
        // A count other than 0, so that both the reset and its absence on a grey column can be
        // seen.
        Game::gameCount = 5;
        Tap(Column(c.row, c.column));
        // The overlay fades in for a second, then the career opens; the next screen fades in.
        RunFor(1.4f);
        const bool league = c.code && std::string(c.code) == "SL";
        // A season resets Menu_Lig, a cup Menu_Gruplar and Menu_Turnuva, and either one
        // Menu_Oyuncular and the home screen. The marks are read while the next screen still fades
        // in, as showing a screen uses its mark up.
        EXPECT_EQ(Screen("Menu_Lig")->isFirstShow(), league);
        EXPECT_EQ(Screen("Menu_Oyuncular")->isFirstShow(), c.code != nullptr);
        EXPECT_EQ(Screen("Menu_Gruplar")->isFirstShow(), c.code && !league);
        EXPECT_EQ(Screen("Menu_Turnuva")->isFirstShow(), c.code && !league);
        EXPECT_EQ(home()->isFirstShow(), c.code != nullptr) << "read again on the way back";
        RunFor(1);
        EXPECT_EQ(Active(), c.screen);
        if (!c.code) {
            EXPECT_EQ(League::org, nullptr);
            EXPECT_EQ(Game::gameCount, 5);
            continue;
        }
        ASSERT_NE(League::org, nullptr);
        EXPECT_EQ(League::org->kod, c.code);
        EXPECT_EQ(Game::gameCount, 0);
    }
}

TEST_F(HomeScreen, ACareerDamagedSinceItWasListedStaysShutWithAMessage) {
    WriteCareers();
    LoadMenu();
    const GameDataPtr listed = std::any_cast<GameDataPtr>(Column(0, "org1")->data);
    // The pointer and the row share one record, so the tap meets this team id while the file keeps
    // the good one.
    listed->team_id = 999999;
    Tap(Column(0, "org1"));
    RunFor(2.5f);
    EXPECT_EQ(Active(), "Menu_Ana");
    EXPECT_EQ(League::org, nullptr);
    ASSERT_TRUE(Dialog::isOpen());
    const Control* msg = game_gui::stage().FindWindow("dialog")->Find("msg");
    EXPECT_NE(TextOf(msg).find("could not be opened"), std::string::npos);
    ASSERT_EQ(grid().rows().size(), 2u) << "listed again from the files";
    // The old record is still held here, so the new one cannot sit at the same address and the
    // comparison proves a fresh read.
    EXPECT_NE(std::any_cast<GameDataPtr>(Column(0, "org1")->data), listed);
}

TEST_F(HomeScreen, TheNewButtonOpensTheChoiceOfItsTab) {
    struct Case {
        int tab;
        const char* screen;
        int opened;  // the tab of that screen
    };
    // New leagues and new cups share Menu_YeniOrg and differ by the tab it opens on, 0 or 1. The
    // scene is loaded again for each case to get back to the home screen.
    for (const Case& c :
         {Case{Menu_Ana::kLeagues, "Menu_YeniOrg", 0}, Case{Menu_Ana::kCups, "Menu_YeniOrg", 1},
          Case{Menu_Ana::kFriendlies, "Menu_HizliMac", 0}}) {
        SCOPED_TRACE(c.tab);
        LoadMenu();
        OpenTab(c.tab);
        Tap(home()->btn_new);
        RunFor(1);
        EXPECT_EQ(Active(), c.screen);
        EXPECT_EQ(OpenFrameTab(), c.opened);
    }
}

TEST_F(HomeScreen, TheChallengeStartsFromItsTabOnceItsSceneIsPartOfTheGame) {
    LoadMenu();
    OpenTab(Menu_Ana::kScores);
    EXPECT_EQ(home()->btn_new->visible, engine::Scenes::IsRegistered("game2"));
    // The builder can stay empty, as the test needs only the name to be known. The button is
    // judged when a tab opens, hence the way to another tab and back.
    engine::Scenes::Register("game2", [](engine::Scene&) {});
    OpenTab(Menu_Ana::kLeagues);
    OpenTab(Menu_Ana::kScores);
    ASSERT_TRUE(home()->btn_new->visible);
    Tap(home()->btn_new);
    RunFor(1.5f);
    EXPECT_EQ(stadiumLoads, 1);
    EXPECT_EQ(Game::scene, "game2");
    EXPECT_EQ(Game::mode, GameMode::shootout);
    EXPECT_EQ(Game::matchMode, MatchMode::hs);
}

TEST_F(HomeScreen, AQuickMatchFromTheCommandLineGoesStraightToTheMatchStartScreen) {
    // The last field puts the user on the away side, which the final check reads back from team2.
    pendingQuickMatch = QuickMatch{0, 0, false};
    LoadMenu();
    // The overlay, up from the scene's first moment, says what it does.
    ASSERT_TRUE(Loading::isOpen());
    EXPECT_EQ(TextOf(game_gui::stage().FindWindow("loading")->Find("text")), "Loading...");
    RunFor(2);
    EXPECT_EQ(Active(), "Menu_MacBaslat");
    // The request is used up, so a later return to the menus does not start the match again.
    EXPECT_FALSE(pendingQuickMatch.has_value());
    EXPECT_EQ(Game::matchMode, MatchMode::friendly);
    ASSERT_NE(Game::match, nullptr);
    EXPECT_EQ(Game::match->team2->id, User.team->id) << "the user away, as asked";
}

TEST_F(HomeScreen, QuittingIsAskedFirstByEscapeOrTheQuitButton) {
    LoadMenu();
    Control* quit = home()->control()->Find("btn_quit");
    ASSERT_EQ(quit->visible, Menu_Ana::QuitButtonShown());
    struct Case {
        const char* name;
        bool byButton;
        engine::Key answer;
        bool quits;
    };
    // The case that quits comes last, because a request once made to the loop would show in a case
    // after it.
    for (const Case& c : {Case{"Escape, then Escape", false, engine::Key::Escape, false},
                          Case{"the button, then Escape", true, engine::Key::Escape, false},
                          Case{"Escape, then Enter", false, engine::Key::Enter, true}}) {
        SCOPED_TRACE(c.name);
        c.byButton ? Tap(quit) : Press(engine::Key::Escape);
        ASSERT_TRUE(Dialog::isOpen());
        const Control* dialog = game_gui::stage().FindWindow("dialog");
        EXPECT_EQ(TextOf(dialog->Find("msg")), QuitPrompt::kQuestion);
        EXPECT_EQ(TextOf(dialog->Find("btn close")), QuitPrompt::kStay);
        EXPECT_EQ(TextOf(dialog->Find("btn choice")), QuitPrompt::kQuit);
        RunFor(1.2f);
        Press(c.answer);
        RunFor(1);
        EXPECT_FALSE(Dialog::isOpen());
        EXPECT_EQ(loop->quitRequested(), c.quits);
        EXPECT_EQ(Active(), "Menu_Ana");
    }
}

TEST_F(HomeScreen, TheWheelScrollsALongListOfCareers) {
    // Eight rows of 70 and 70 for the button make the grid 630 high, more than the list's view;
    // the assertion on maxOffset confirms it.
    const char* leagues[] = {"SL", "EPL", "ISA", "GL", "FL1", "TSL", "BRL", "MXL"};
    for (const char* code : leagues) StartLeague(code, 1);
    LoadMenu();
    auto* list = dynamic_cast<engine::gui::ScrollView*>(home()->control()->Find("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(grid().rows().size(), std::size(leagues));
    RunFor(kDt);
    ASSERT_GT(list->maxOffset().y, 0);
    const engine::gui::Rect row = grid().rows()[1]->control->worldBounds();
    // Over a row and not the bare list, so the wheel has to reach the list through its content.
    // The centre is scaled from stage units to pixels.
    const glm::vec2 at = (row.min + row.max) * 0.5f * game_gui::stage().pixelScale();
    input.AtFrame(engine::Time::frameCount() + 1, engine::InputEvent::PointerMove(at));
    input.AtFrame(engine::Time::frameCount() + 2, engine::InputEvent::Wheel(-1));
    RunFor(3 * kDt);
    EXPECT_EQ(list->scrollOffset().y, list->wheelStep);
    // Far more than the list can scroll, so the offset has to stop exactly at its maximum.
    input.AtFrame(engine::Time::frameCount() + 1, engine::InputEvent::Wheel(-100));
    RunFor(3 * kDt);
    EXPECT_EQ(list->scrollOffset(), list->maxOffset());
    EXPECT_LE(home()->btn_new->worldBounds().max.y, list->worldBounds().max.y)
        << "at the end the new button is in sight";
}

// Each part inside its parent and clear of its siblings, down the tree.
void ExpectPartsApart(const Control& parent) {
    const engine::gui::Rect outer = parent.worldBounds();
    std::vector<const Control*> parts;
    for (const auto& child : parent.children()) {
        // A background lies under its siblings by design and would overlap them, so it is left
        // out, and its own children with it.
        if (child->name != "background") parts.push_back(child.get());
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        const engine::gui::Rect a = parts[i]->worldBounds();
        // The bounds are floats, so a part may stand out by a thousandth before it counts as
        // outside.
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(a.min, outer.min - 1e-3f)) &&
                    glm::all(glm::lessThanEqual(a.max, outer.max + 1e-3f)))
            << parts[i]->name << " out of " << parent.name;
        for (size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_FALSE(a.Overlaps(parts[j]->worldBounds()))
                << parts[i]->name << " over " << parts[j]->name;
        }
        ExpectPartsApart(*parts[i]);
    }
}

// Nothing of a row sits over another part of it or out of it, on either shape of screen.
TEST(HomeScreenRows, KeepTheirPartsApartInBothShapes) {
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(720, 1280)}) {
        for (const char* layout :
             {"ui/menu_ana_career_row", "ui/menu_ana_match_row", "ui/menu_ana_score_row"}) {
            SCOPED_TRACE(testing::Message() << layout << " " << screen.x << "x" << screen.y);
            // A new stage for each pair of shape and layout, so no row of the pass before takes up
            // room.
            engine::gui::Stage stage;
            stage.SetScreenSize(screen);
            auto window = engine::gui::LoadWindowLayout("ui/menu_ana");
            ASSERT_NE(window, nullptr);
            stage.AddWindow(window);
            stage.Layout();
            std::shared_ptr<Control> row = engine::gui::LoadLayout(layout);
            ASSERT_NE(row, nullptr);
            window->Find("_rowsGroup")->AddChild(row);
            // The row came in after the first pass; without a second one its bounds would not be
            // set yet.
            stage.Layout();
            EXPECT_EQ(row->worldBounds().max.x, window->Find("list")->worldBounds().max.x);
            ExpectPartsApart(*row);
        }
    }
}

}  // namespace
