// The club choice of a new league: the competition's clubs with their strength, a red pick kept
// across pages, and next only with a pick.
#include "ui/screens/menu_takim_sec.h"

#include "data/data_manager.h"
#include "engine/gui/image.h"
#include "setup_fixture.h"
#include "ui/screens/menu_yeni_org.h"

namespace setup_test {
namespace {

// Gets to the club list through the league screen, since that screen holds the competition and its
// teams, which the tests compare with what the list shows.
class ClubChoice : public SetupScreens {
  protected:
    // Through the competition's button, as the player gets here.
    ClubChoice() {
        Open<Menu_YeniOrg>("Menu_YeniOrg");
        Tap(Menu_YeniOrg::current->GetControl("GL"));
        RunFor(1);
        // Read after the change of screens has had its time to run.
        screen = Menu_TakimSec::current;
    }

    Menu_TakimSec* screen = nullptr;
};

TEST_F(ClubChoice, ListsTheCompetitionsClubsWithTheirStrength) {
    ASSERT_EQ(Menu::activeMenu(), screen);
    const DataOrgPtr& org = Menu_YeniOrg::current->mOrg;
    EXPECT_EQ(NavTitle(), org->ad);
    auto* icon = dynamic_cast<engine::gui::Image*>(NavBar::current->title_icon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->image.texture, org->flag());
    // The list holds all the competition's clubs, while the grid shows ten of them at a time.
    EXPECT_EQ(screen->list().teams().size(), Menu_YeniOrg::current->mTeams.size());
    ASSERT_EQ(screen->grid->rows().size(), 10u);
    for (const auto& row : screen->grid->rows()) {
        const DataTeamPtr team = std::any_cast<DataTeamPtr>(*row->items.Find("team"));
        // A club carries one strength for each of two competitions, and guc must be the one that
        // belongs here: with guc1 80 and guc2 70 it is 80 if org1 is this competition, else 70.
        EXPECT_EQ(team->org1_id == org->id ? team->guc1 : team->guc2, team->guc)
            << "strength in this competition";
        auto* stars = dynamic_cast<engine::gui::Image*>((*row)["guc"]);
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->image.texture, Menu::GetStarIcon(1, team->guc));
        EXPECT_EQ(Text((*row)["ad"]), team->ad);
    }
}

TEST_F(ClubChoice, NextWithoutAClubAsksForOne) {
    Tap(NavBar::current->btn_next);
    EXPECT_EQ(NavTitle(), "Select Your Club");
    EXPECT_FALSE(NavBar::current->title_icon->visible);
    // Gives a change of screens time to happen, so that staying here is a real result.
    RunFor(1);
    EXPECT_EQ(Menu::activeMenu(), screen);
    EXPECT_EQ(Menu_YeniOrg::current->mTeam, nullptr);
}

TEST_F(ClubChoice, ThePickIsRedAcrossPagesAndNextTakesItToTheSeasonStart) {
    Tap(screen->btn_n);
    // The second tap replaces the first pick, so row 0 must go back to its resting colour.
    TapRow(screen->grid, 0);
    TapRow(screen->grid, 6);
    // The id is kept instead of the row, because paging fills the grid with other clubs.
    const int picked = RowId(*screen->grid->rows()[6]);
    EXPECT_EQ(MarkColor(*screen->grid->rows()[6]), Menu_TakimSec::kSelectColor);
    EXPECT_EQ(MarkColor(*screen->grid->rows()[0]), TeamPicker::kRestColor);
    EXPECT_TRUE(screen->GetControl("chosen")->visible);
    EXPECT_EQ(Text(screen->GetControl("my_ad")), screen->myTeam()->ad);

    // Paging wraps round: from the second page back to the first, back again to the last, then
    // next returns to the first, where start is 0.
    Tap(screen->btn_b);
    Tap(screen->btn_b);
    Tap(screen->btn_n);
    EXPECT_EQ(screen->list().start(), 0);
    Tap(screen->btn_n);
    // The picked club is on the page shown again, so the list must have a row for it.
    ASSERT_NE(screen->list().selRow(), nullptr);
    EXPECT_EQ(RowId(*screen->list().selRow()), picked);
    EXPECT_EQ(MarkColor(*screen->grid->rows()[6]), Menu_TakimSec::kSelectColor);

    Tap(NavBar::current->btn_next);
    RunFor(1);
    EXPECT_EQ(Menu::activeMenu(), BaseGUIMenu::Find("Menu_LigBaslat"));
    ASSERT_NE(Menu_YeniOrg::current->mTeam, nullptr);
    EXPECT_EQ(Menu_YeniOrg::current->mTeam->id, picked);

    // Coming back starts the choice afresh.
    Tap(NavBar::current->btn_back);
    RunFor(1);
    EXPECT_EQ(Menu::activeMenu(), screen);
    EXPECT_EQ(screen->myTeam(), nullptr);
    EXPECT_EQ(screen->list().start(), 0);
    EXPECT_FALSE(screen->GetControl("chosen")->visible);
}

TEST_F(ClubChoice, BackReturnsToTheLeagues) {
    Tap(NavBar::current->btn_back);
    RunFor(1);
    EXPECT_EQ(Menu::activeMenu(), Menu_YeniOrg::current);
    EXPECT_TRUE(Menu_YeniOrg::current->GetControl("orgs 1")->visible);
}

}  // namespace
}  // namespace setup_test
