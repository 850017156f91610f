// The tournament hub with its group and rounds panels on the game's menu scene, over careers
// the competition code started (a national-team cup's play-offs, a club cup after a league
// season) and matches played through the end-of-match step: the tabs of each phase, the
// status check on every show, the user out, the season end after the final and the way into
// the final tournament after the play-offs.
#include "ui/screens/menu_turnuva.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/competition_setup.h"
#include "competition/game_data.h"
#include "competition/league.h"
#include "competition/match_end.h"
#include "competition/tournament_start.h"
#include "context/game_context.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "data/squads.h"
#include "engine/gui/label.h"
#include "engine/gui/layout_loader.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/screens/menu_gruplar.h"
#include "ui/screens/menu_raundlar.h"
#include "ui/screens/menu_scene_fixture.h"
#include "ui/screens/menu_sezon_sonu.h"
#include "ui/screens/menu_turnuva_baslat.h"

namespace {

using engine::gui::Control;

// Careers are built by the competition code without the menu, then the hub is shown over them. The
// usual order is to start a cup, play phases with PlayPhase(), load the scene and call ShowHub().
// Showing the hub matters as much as playing: its status check is what moves a completed phase on,
// so tests read League::phase after ShowHub().
class TournamentHub : public menu_scene_test::MenuSceneTest {
  protected:
    // Hides the base class's LoadMenu, so tests in this fixture call it without arguments and get
    // the base's defaults.
    void LoadMenu() { MenuSceneTest::LoadMenu(); }

    // The play-offs of a national-team cup for the first team of its zone.
    static void StartNationalCup(const char* code) {
        // teams[0] becomes the user's team. The play-offs must be created in the org before
        // DoStart() can start them.
        DataOrgPtr org = DataManager::CreateOrg(code);
        auto teams = NewOrg::StartNewOrg(*org);
        ASSERT_TRUE(CupStart::CreatePlayoff(org, teams[0], teams));
        ASSERT_TRUE(CupStart::DoStart(org, teams[0]).ok());
    }
    // A league season's club, then the club cup of the code drawn and saved.
    static void StartClubCup(const char* code) {
        // The league is started first because StartTournament() takes its org and the user's team
        // id from the running career. No league match is played: the cup is entered straight away,
        // the groups are drawn into the entry, and DoStart() then saves that entry.
        DataOrgPtr league = DataManager::CreateOrg("EPL");
        auto teams = NewOrg::StartNewOrg(*league);
        ASSERT_TRUE(LeagueStart::DoStart(league, teams[0], teams, 2).ok());
        auto entry = TournamentStart::StartTournament(0, League::org, DataManager::CreateOrg(code),
                                                      User.team->id, {});
        ASSERT_TRUE(TournamentStart::DoCreateGroups(entry));
        ASSERT_TRUE(TournamentStart::DoStart(entry).ok());
    }
    // The user's matches through the end-of-match step, won 3-0 or lost 0-3, until the group
    // or tie of the phase is complete.
    static void PlayPhase(bool win) {
        // Prepare() returns null when the user has no further match in the phase, which ends the
        // loop. Each SaveGame() records a result, so the next Prepare() moves to the following
        // match.
        while (DataMatchPtr m = NextMatch::Prepare(MatchMode::tournament)) {
            MatchOutcome o;
            // The line below gives three goals to one side and leaves the other at zero. A win at
            // home compares true with true and picks homeGoals; a win away compares true with
            // false and picks awayGoals. A loss at home picks awayGoals, and a loss away picks
            // homeGoals.
            o.userIsHome = m->t1_id == User.team->id;
            (win == o.userIsHome ? o.homeGoals : o.awayGoals) = 3;
            ASSERT_TRUE(MatchEnd::SaveGame(o).ok());
        }
        // Drops the match last prepared, so a test that later finds GameContext::match set knows
        // the hub did it.
        GameContext::Reset();
    }
    // Asks for tab 0, yet the tests then find the tab of the current phase open: the hub picks it
    // while it is being shown.
    void ShowHub() {
        Menu::Show(Menu_Turnuva::current, 0);
        RunFor(1.5f);
    }
    // The open tab is recognised by its colour, which matches the frame's line. Hidden tabs are
    // skipped, and -1 means that no tab matched.
    static int OpenTab() {
        const Control* line = Menu::current->GetControl("_line");
        for (int id = 0; id < 4; ++id) {
            const Control* tab = Menu::current->pnl_buttons->Find("btn" + std::to_string(id));
            if (tab && tab->visible && tab->color == line->color) return id;
        }
        return -1;
    }
    void ClickTab(int id) { Tap(Menu::current->pnl_buttons->Find("btn" + std::to_string(id))); }
    // A tab counts as locked when its icon is visible. A missing tab or icon reads as not locked.
    static bool TabLocked(int id) {
        const Control* tab = Menu::current->pnl_buttons->Find("btn" + std::to_string(id));
        const Control* icon = tab ? tab->FindChild("icon") : nullptr;
        return icon && icon->visible;
    }
    // An empty slot counts as hidden instead of being skipped, so the position in the result stays
    // the index of the round button.
    static std::vector<bool> VisibleRoundButtons() {
        std::vector<bool> shown;
        for (Control* b : Menu_Raundlar::current->buttons) shown.push_back(b && b->visible);
        return shown;
    }
    // dynamic_cast gives null for a null control as well as for one that is not a label, and both
    // read as empty text.
    static std::string Text(const Control* c) {
        const auto* label = dynamic_cast<const engine::gui::Label*>(c);
        return label ? label->text() : "";
    }
    // Reads the career back from its file under the current ids, so tests can compare what was
    // saved with what League holds in memory.
    static GameDataPtr SavedCareer() {
        return DataFile::LoadClass<GameData>(
            GameData::FileName(League::orgId(), League::parentOrgId()));
    }
    static bool NextEnabled() { return NavBar::current->btn_next->enabled; }
};

TEST_F(TournamentHub, EachPhaseOpensItsTabAndLocksTheOthers) {
    // start and panel are plain function pointers, filled by lambdas that capture nothing. The
    // panel has to be a function because the menus' current pointers are read after each case has
    // loaded its scene, not when the table is built.
    struct Case {
        const char* name;
        void (*start)();
        int tab;
        std::vector<bool> locked;  // tabs 1 to 3
        BaseGUIMenu* (*panel)();
        int refusedTab;
    };
    const Case cases[] = {
        {"play-offs",
         [] { StartNationalCup("EU16"); },
         1,
         {false, true, true},
         []() -> BaseGUIMenu* { return Menu_Raundlar::current; },
         2},
        {"groups",
         [] { StartClubCup("EL"); },
         2,
         {true, false, true},
         []() -> BaseGUIMenu* { return Menu_Gruplar::current; },
         3},
        // The groups stay open to look back at.
        {"knockouts",
         [] {
             // The groups are won here, but the round of 16 is set up later, when ShowHub() runs
             // the status check.
             StartClubCup("EL");
             PlayPhase(true);
         },
         3,
         {true, false, false},
         []() -> BaseGUIMenu* { return Menu_Raundlar::current; },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        LoadMenu();
        ShowHub();
        ASSERT_TRUE(Menu_Turnuva::current->isVisible());
        EXPECT_EQ(OpenTab(), c.tab);
        // Tabs 1, 2 and 3 land at places 0, 1 and 2 of the list, so {true, false, true} means that
        // tab 2 alone is free.
        EXPECT_EQ((std::vector<bool>{TabLocked(1), TabLocked(2), TabLocked(3)}), c.locked);
        EXPECT_TRUE(c.panel()->isVisible());
        // A tap on a locked tab must change neither the open tab nor the panel under it.
        ClickTab(c.refusedTab);
        EXPECT_EQ(OpenTab(), c.tab);
        EXPECT_TRUE(c.panel()->isVisible());
        // Tab 0 belongs to the hub itself, so the phase's panel has to give way.
        ClickTab(0);
        EXPECT_FALSE(c.panel()->isVisible());
    }
}

TEST_F(TournamentHub, PlayoffsShowTheirTwoRoundsAndTheGroupsTheUsersGroupFirst) {
    StartNationalCup("EU16");
    LoadMenu();
    ShowHub();
    // The six buttons stand for the rounds in order: the first two are the play-offs, and the last
    // four are the knockouts that follow the groups.
    EXPECT_EQ(VisibleRoundButtons(), (std::vector<bool>{true, true, false, false, false, false}));
    const Menu_Raundlar& rounds = *Menu_Raundlar::current;
    EXPECT_EQ(rounds.selectedPhase(), Phase::playoff1);
    // A home-and-away tie: one match in each leg, none played.
    ASSERT_EQ(rounds.matches1->rows().size(), 1u);
    ASSERT_EQ(rounds.matches2->rows().size(), 1u);
    // One match gives the singular heading; the round of 16 below, with eight, gives "Matches -
    // 1".
    EXPECT_EQ(rounds.matches1->columnText(), "Match - 1");
    // "V" stands in the score cell as long as the match is unplayed.
    EXPECT_EQ(rounds.matches1->rows()[0]->value("skor"), "V");
    // The user's team may be at home or away in this leg, so both name cells are joined and
    // searched for the mark.
    const std::string mark =
        rounds.matches1->rows()[0]->value("ad1") + rounds.matches1->rows()[0]->value("ad2");
    EXPECT_NE(mark.find(" *"), std::string::npos);
}

TEST_F(TournamentHub, NextStartsTheUsersMatchThroughTheMatchStartScreen) {
    StartClubCup("EL");
    LoadMenu();
    ShowHub();
    // Checked first, so that a disabled button is not mistaken for a match that failed to start.
    ASSERT_TRUE(NextEnabled());
    Tap(NavBar::current->btn_next);
    RunFor(3);
    EXPECT_EQ(GameContext::matchMode, MatchMode::tournament);
    ASSERT_NE(GameContext::match, nullptr);
    // The prepared match has to be one of the user's own, on either side, and the first week's
    // since nothing has been played.
    EXPECT_TRUE(GameContext::match->t1_id == User.team->id ||
                GameContext::match->t2_id == User.team->id);
    EXPECT_EQ(GameContext::match->hafta, 1);
}

TEST_F(TournamentHub, AWonGroupMovesOnToTheRoundOf16SavedAndShownOnItsTab) {
    StartClubCup("EL");
    PlayPhase(true);
    LoadMenu();
    ShowHub();
    EXPECT_EQ(League::phase, Phase::roundOf16);
    // The phase is checked in memory and again in the file: a move that was not saved would be
    // lost on the next load.
    GameDataPtr saved = SavedCareer();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->phase, Phase::roundOf16);
    EXPECT_EQ(OpenTab(), 3);
    const Menu_Raundlar& rounds = *Menu_Raundlar::current;
    ASSERT_TRUE(rounds.isVisible());
    // The play-off buttons go and the four knockout rounds appear, from the round of 16 to the
    // final.
    EXPECT_EQ(VisibleRoundButtons(), (std::vector<bool>{false, false, true, true, true, true}));
    // Sixteen teams make eight ties, each with one match in either leg.
    EXPECT_EQ(rounds.matches1->rows().size(), 8u);
    EXPECT_EQ(rounds.matches2->rows().size(), 8u);
    EXPECT_EQ(rounds.matches1->columnText(), "Matches - 1");
    EXPECT_TRUE(NextEnabled());
}

TEST_F(TournamentHub, AUserOutIsToldSoAndOfferedNoMatch) {
    StartNationalCup("EU16");
    // Every match of the tie is lost 0-3, so the user is out before the hub is first shown.
    PlayPhase(false);
    LoadMenu();
    ShowHub();
    EXPECT_TRUE(League::eliminated);
    ASSERT_NE(SavedCareer(), nullptr);
    EXPECT_TRUE(SavedCareer()->eliminated);
    EXPECT_TRUE(Menu_Raundlar::current->GetControl("eleminated")->visible);
    EXPECT_FALSE(NextEnabled());
    // The handler is called directly because the button is disabled. It has to refuse by itself,
    // preparing no match and loading no stadium.
    Menu_Turnuva::current->OnNextClick();
    RunFor(3);
    EXPECT_EQ(GameContext::match, nullptr);
    EXPECT_EQ(stadiumLoads, 0);
}

TEST_F(TournamentHub, AUserOutOfTheGroupsIsMarkedInTheTable) {
    StartClubCup("EL");
    PlayPhase(false);
    LoadMenu();
    ShowHub();
    ASSERT_TRUE(League::eliminated);
    const GridController& table = *Menu_Gruplar::current->grid_standing;
    bool marked = false;
    for (const auto& row : table.rows()) {
        // The mark follows the user's star in the label's own text; one row carrying it is enough.
        marked = marked || Text((*row)["ad"]).find(" * (Eleminated)") != std::string::npos;
    }
    EXPECT_TRUE(marked);
    EXPECT_EQ(table.columnText(), "Group " + Menu_Gruplar::current->myGroup()->name());
}

// The Americas cup's four groups fill the top row of the places for eight: its tables and week
// matches move to the middle of the block; eight groups keep their places.
TEST_F(TournamentHub, AFewGroupsSitInTheMiddleOfTheirPanels) {
    // A second copy of the layout gives the places as designed, untouched by anything the screen
    // moves.
    const std::shared_ptr<Control> layout = engine::gui::LoadLayout("ui/menu_gruplar");
    ASSERT_NE(layout, nullptr);
    const float placeY = layout->Find("grid_group0")->location.y;
    const float weekPlaceY = layout->Find("grid_matches0")->location.y;
    for (const char* code : {"EL", "CA16"}) {
        SCOPED_TRACE(code);
        if (std::string(code) == "EL") {
            StartClubCup(code);
        } else {
            // This cup is started without a league before it, so the org is passed twice and the
            // first team of its own field becomes the user's.
            DataOrgPtr org = DataManager::CreateOrg(code);
            auto entry =
                TournamentStart::StartTournament(0, org, org, NewOrg::StartNewOrg(*org)[0]->id, {});
            ASSERT_TRUE(TournamentStart::DoCreateGroups(entry));
            ASSERT_TRUE(TournamentStart::DoStart(entry).ok());
        }
        LoadMenu();
        ShowHub();
        Menu_Gruplar& groups = *Menu_Gruplar::current;
        // The positions are read after the view of all groups has been opened and given a second
        // to settle.
        groups.AllGroups_Click();
        RunFor(1);
        const float y = groups.grid_groups[0]->control()->location.y;
        if (std::string(code) == "EL") {
            // Eight groups fill the block, so the grids must not move at all and the floats are
            // compared exactly.
            EXPECT_EQ(y, placeY);
            EXPECT_EQ(groups.grid_matches[0]->control()->location.y, weekPlaceY);
        } else {
            // y grows downwards, so a larger value means that the row has moved down from the top
            // towards the middle.
            EXPECT_GT(y, placeY);
            EXPECT_GT(groups.grid_matches[0]->control()->location.y, weekPlaceY);
        }
    }
}

TEST_F(TournamentHub, AfterTheFinalTheSeasonEndIsShown) {
    StartClubCup("EL");
    LoadMenu();
    // Groups, round of 16, quarter and semi finals, the final.
    for (int round = 0; round < 5 && !Menu_SezonSonu::current->isVisible(); ++round) {
        // Each turn wins the phase, and showing the hub then opens the next one. Five turns are
        // the most a club cup needs, and the loop ends early if the season end is already up.
        PlayPhase(true);
        ShowHub();
        RunFor(1);
    }
    // The phase stays at the final when the cup is over; there is none after it.
    EXPECT_EQ(League::phase, Phase::final);
    EXPECT_TRUE(Menu_SezonSonu::current->isVisible());
    EXPECT_FALSE(League::eliminated);
    // The completed hub and its groups offer no match.
    Tap(NavBar::current->btn_next);
    RunFor(1.5f);
    ASSERT_TRUE(Menu_Turnuva::current->isVisible());
    for (int tab : {3, 2}) {
        SCOPED_TRACE(tab);
        ClickTab(tab);
        RunFor(1);
        // The caption is read on the knockout tab and again on the groups tab, since each panel
        // could set it for itself.
        EXPECT_EQ(Text(NavBar::current->btn_next->FindChild("text")), "NEXT");
    }
}

TEST_F(TournamentHub, WonPlayoffsOfferTheFinalTournamentThroughItsDrawFromTheHub) {
    StartNationalCup("EU16");
    LoadMenu();
    PlayPhase(true);
    ShowHub();
    // The first tie won leads to a second play-off round; the offer of the final tournament comes
    // after both.
    ASSERT_EQ(League::phase, Phase::playoff2);
    PlayPhase(true);
    ShowHub();
    // The offer sits on the rounds panel, and its "org" child is the part to tap.
    Control* offer = Menu_Raundlar::current->panelOrg;
    ASSERT_TRUE(offer->visible);
    RunFor(3);
    Tap(offer->Find("org"));
    RunFor(1.5f);
    // The field by pot without the beaten play-off opponents, then the draw and the start.
    ASSERT_TRUE(Menu_TurnuvaBaslat::current->isVisible());
    // The first press draws the groups and the second starts the tournament. The wait between them
    // covers the loading and the draw, as a press made too early would not count as the start.
    Tap(NavBar::current->btn_next);
    RunFor(5);
    Tap(NavBar::current->btn_next);
    RunFor(4);
    EXPECT_EQ(League::phase, Phase::groups);
    // The final tournament belongs to the same competition as its play-offs, so the org is its own
    // parent. A club cup has the league there instead.
    EXPECT_EQ(League::parentOrgId(), League::orgId());
    EXPECT_TRUE(DataFile::Exists(GameData::FileName(0, League::orgId())));
    EXPECT_TRUE(Menu_Turnuva::current->isVisible());
    EXPECT_EQ(OpenTab(), 2);
}

}  // namespace
