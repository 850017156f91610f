// The start of a continental club cup after the league season: the field by pot with the
// user's club in cyan, the drawn groups with the user's row red and starred, the saved start,
// and a start that cannot be saved told in a dialog with the league kept.
#include "ui/screens/menu_turnuva_baslat.h"

#include "league_fixture.h"
#include "ui/framework/dialog.h"
#include "ui/framework/loading.h"
#include "ui/framework/text_case.h"

namespace league_test {
namespace {

// Each test walks the real menu from a finished league season to the cup's start screen, then
// checks both what is on screen and the League state behind it. The Next button has two jobs here:
// its first press draws the groups, and a second press saves and starts the cup. Until that second
// press succeeds, League still describes the league season.
class TournamentStartScreen : public LeagueScreensTest {
  protected:
    // The second of a finished season, through the standings' offer of the first cup.
    void OpenTheCupStart() {
        // The season is finished and the user placed second before the menu is loaded, so the hub
        // comes up over a completed league and its standings carry the cup offer that is tapped
        // below.
        StartLeague();
        FinishSeason();
        MakeUserPlace(2);
        LoadMenu();
        ShowFinishedHub();
        RunFor(3);
        Tap(standings().panelOrg->Find("org1"));
        RunFor(1);
        // A failed ASSERT returns from this helper and not from the calling test.
        ASSERT_EQ(Menu::activeMenu(), &screen());
    }
    // Leaves the screen with its groups drawn. One second after the tap the loading overlay is
    // still up and drawn() is false; three seconds later the draw is done. The last two seconds
    // let the group grids finish scaling in, which the draw test then measures.
    void Draw() {
        Tap(NavBar::current->btn_next);
        RunFor(1);
        EXPECT_TRUE(Loading::isOpen()) << "drawing";
        EXPECT_FALSE(screen().drawn());
        RunFor(3);
        ASSERT_TRUE(screen().drawn());
        RunFor(2);
    }

    // Dereferences current without a check, so call it after OpenTheCupStart() has loaded the
    // scene.
    static Menu_TurnuvaBaslat& screen() { return *Menu_TurnuvaBaslat::current; }
    // The row keeps its team id as a std::any; the cast throws if the item holds anything but an
    // int.
    static int TeamId(const GridRow& row) { return std::any_cast<int>(*row.items.Find("t_id")); }
};

TEST_F(TournamentStartScreen, ShowsTheFieldByPotWithTheUsersClubInCyan) {
    OpenTheCupStart();
    const TournamentStart::Entry& entry = screen().entry();
    ASSERT_NE(entry.org, nullptr);
    EXPECT_EQ(entry.org->kod, "CL");
    EXPECT_EQ(NavTitle(), entry.org->ad);
    EXPECT_EQ(NextCaption(), "START");
    ASSERT_NE(entry.myTeam, nullptr);
    EXPECT_EQ(entry.myTeam->id, User.team->id);
    size_t shown = 0;
    bool mineShown = false;
    // Pots count from 1 and grid_pots from 0, so pot 1 is read from grid_pots[0].
    for (int pot = 1; pot <= Menu_TurnuvaBaslat::kPots; ++pot) {
        const GridController* grid = screen().grid_pots[size_t(pot - 1)];
        EXPECT_EQ(grid->columnText(), "POT " + std::to_string(pot));
        for (const auto& row : grid->rows()) {
            ++shown;
            DataTeamPtr team;
            // The row is matched back to the entry by id, so a row showing a team from outside the
            // field leaves team null and stops the test.
            for (const DataTeamPtr& t : entry.teams) {
                if (t->id == TeamId(*row)) team = t;
            }
            ASSERT_NE(team, nullptr);
            EXPECT_EQ(team->torba, pot) << team->ad;
            EXPECT_EQ(row->value("ulke"), UpperText(team->ulke));
            EXPECT_EQ(row->value("ad"), team->ad);
            const bool mine = team->id == entry.myTeam->id;
            mineShown |= mine;
            // The comparison works both ways: it fails when the user's row lacks the colour and
            // also when another club's row has it.
            EXPECT_EQ((*row)["ad"]->color == Menu_TurnuvaBaslat::kMyTeamColor, mine) << team->ad;
        }
    }
    // The pots together must hold as many rows as the field has teams, which catches a team whose
    // pot has no grid.
    EXPECT_EQ(shown, entry.teams.size());
    EXPECT_TRUE(mineShown);
    // Opening the screen must not switch competition: the league stays current until the cup is
    // started.
    EXPECT_EQ(League::org->kod, "SL") << "nothing drawn yet";
}

TEST_F(TournamentStartScreen, TheDrawShowsTheGroupsWithTheUsersRowRedAndStarred) {
    OpenTheCupStart();
    const int mine = User.team->id;
    Draw();
    EXPECT_FALSE(screen().GetControl("pots")->visible);
    EXPECT_TRUE(screen().GetControl("groups")->visible);
    EXPECT_EQ(NextCaption(), "NEXT");
    // Once the groups are drawn there is no way back to the field by pot, so a user cannot leave
    // and draw again for a better group.
    EXPECT_FALSE(NavBar::current->btn_back->enabled);
    const auto groups = League::GetGroups(Phase::groups);
    // Eight groups of four rows each give a field of 32.
    ASSERT_EQ(groups.size(), 8u);
    int myRows = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        const GridController* grid = screen().grid_groups[g];
        EXPECT_TRUE(grid->control()->visible);
        EXPECT_NEAR(grid->control()->scale.x, 1, 1e-3) << "scaled in";
        EXPECT_EQ(grid->columnText(), "GROUP " + groups[g]->name());
        ASSERT_EQ(grid->rows().size(), 4u);
        for (const auto& row : grid->rows()) {
            const bool isMine = TeamId(*row) == mine;
            myRows += isMine;
            // Stays empty when the row's team is not in group g, so a row put in the wrong grid
            // fails the text check below.
            std::string team;
            for (const DataTeamPtr& t : groups[g]->teams) {
                if (t->id == TeamId(*row)) team = t->ad;
            }
            EXPECT_EQ(TextOf((*row)["ad"]), isMine ? team + " *" : team);
            EXPECT_EQ((*row)["background"]->color == Menu_TurnuvaBaslat::kMyRowColor, isMine);
        }
    }
    // Counted over all eight grids: the user's team is drawn exactly once.
    EXPECT_EQ(myRows, 1);

    // The same button now starts the cup, because the groups are already drawn.
    Tap(NavBar::current->btn_next);
    RunFor(4);
    EXPECT_TRUE(DataFile::Exists(GameData::FileName(0, League::parentOrgId())));
    EXPECT_EQ(League::org->kod, "CL");
    // The league becomes the parent of the cup, and its id is part of the cup's save name checked
    // above.
    EXPECT_EQ(League::parentOrg->kod, "SL");
    EXPECT_EQ(League::score, 0);
    EXPECT_FALSE(Dialog::isOpen());
    EXPECT_NE(Menu::activeMenu(), &screen());
}

TEST_F(TournamentStartScreen, AStartThatCannotBeSavedIsToldAndTheLeagueGoesOn) {
    OpenTheCupStart();
    // Kept from before the attempt, so the check after it proves that the very same season object
    // is still in place.
    const GroupManagerPtr season = League::group();
    const int score = League::score;
    const int team = User.team->id;
    Draw();
    // Writes are blocked after the draw, so the draw itself succeeds and the failure falls on the
    // start's save.
    dir.BlockWrites();
    Tap(NavBar::current->btn_next);
    RunFor(4);
    ASSERT_TRUE(Dialog::isOpen());
    // rfind with position 0 can match at the start alone, so this tests the prefix; the reason
    // after it is left open.
    EXPECT_EQ(DialogText().rfind("Loading Error - ", 0), 0u) << DialogText();
    EXPECT_EQ(League::org->kod, "SL");
    // A started cup would have the league here as its parent; null shows that nothing was switched
    // halfway.
    EXPECT_EQ(League::parentOrg, nullptr);
    EXPECT_EQ(League::group(), season);
    EXPECT_EQ(League::score, score);
    EXPECT_EQ(User.team->id, team);
    // Back on the field by pot, to draw again or leave.
    EXPECT_EQ(Menu::activeMenu(), &screen());
    EXPECT_FALSE(screen().drawn());
    EXPECT_TRUE(screen().GetControl("pots")->visible);
    EXPECT_EQ(NextCaption(), "START");
}

TEST_F(TournamentStartScreen, BackBeforeTheDrawReturnsToTheStandings) {
    OpenTheCupStart();
    Tap(NavBar::current->btn_back);
    RunFor(1);
    EXPECT_EQ(Menu::activeMenu(), Menu_Lig::current);
    EXPECT_EQ(League::org->kod, "SL");
}

}  // namespace
}  // namespace league_test
