// The league hub: its navigation through the season, its tabs, and the season end it sends
// the player to once, whatever screen the hub was opened from.
#include <string>

#include "league_fixture.h"
#include "ui/screens/menu_hafta_maclar.h"

namespace league_test {
namespace {

using Hub = LeagueScreensTest;

// Builds a league, loads the menu on top of it and moves between the hub, the week's fixtures and
// the season end. During the season next leads to the fixtures. Once it is finished, the first
// opening of the hub passes the player on to the season end, and later openings stay on the hub.
// The standings are a panel of their own whose visibility has to follow the hub and its tab. The
// league is set up before LoadMenu in each test.
TEST_F(Hub, DuringTheSeasonNextGoesToTheWeeksFixtures) {
    StartLeague();
    PlayWeeks(2);
    LoadMenu();
    ShowScreen(Menu_Lig::current);
    EXPECT_EQ(NavTitle(), League::org->ad);
    EXPECT_EQ(NextCaption(), "NEXT WEEK");
    EXPECT_TRUE(standings().isVisible());
    EXPECT_FALSE(standings().panelOrg->visible);

    Tap(NavBar::current->btn_next);
    RunFor(1);
    EXPECT_EQ(Menu::activeMenu(), Menu_HaftaMaclar::current);
    EXPECT_TRUE(Menu_HaftaMaclar::current->isVisible());
    EXPECT_FALSE(Menu_Lig::current->isVisible());
    EXPECT_FALSE(standings().isVisible()) << "the panel goes with its hub";
}

TEST_F(Hub, TheSquadTabTakesThePlaceOfTheStandings) {
    StartLeague();
    LoadMenu();
    ShowScreen(Menu_Lig::current);
    const auto tab = [](int id) {
        return Menu::current->pnl_buttons->Find("btn" + std::to_string(id));
    };
    BaseGUIMenu* squad = BaseGUIMenu::Find("Menu_Oyuncular");
    // Leaving, returning and leaving again checks the switch in both directions; tab 0 holds the
    // standings.
    for (int id : {1, 0, 1}) {
        Tap(tab(id));
        EXPECT_EQ(standings().isVisible(), id == 0) << "tab " << id;
        // The squad screen may be absent from the scene, in which case only the standings are
        // checked.
        if (squad) {
            EXPECT_EQ(squad->isVisible(), id == 1) << "tab " << id;
        }
    }
}

TEST_F(Hub, AFinishedSeasonSendsThePlayerToTheSeasonEndOnce) {
    struct Case {
        const char* from;
        bool seasonEnd;
    };
    const Case cases[] = {
        {"Menu_Ana", true},
        {"Menu_Ayarlar", false},
        {"Menu_TurnuvaBaslat", false},
    };
    StartLeague();
    FinishSeason();
    LoadMenu();
    // The order matters: all cases share one finished season, so only the first opening is
    // expected to end on the season end.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("from ") + c.from);
        ShowScreen(Screen(c.from));
        ShowScreen(Menu_Lig::current);
        RunFor(1);
        EXPECT_EQ(Menu_SezonSonu::current->isVisible(), c.seasonEnd);
        EXPECT_EQ(Menu_Lig::current->isVisible(), !c.seasonEnd);
        // The bar no longer belongs to the hub after the redirect, so its title and caption are
        // not compared.
        if (c.seasonEnd) continue;
        EXPECT_EQ(NavTitle(), League::org->ad + " - Completed");
        EXPECT_EQ(NextCaption(), "NEXT");
        EXPECT_TRUE(standings().isVisible());
    }
    // From the season end the hub stays, and next leads back to the season end.
    ShowScreen(Menu_SezonSonu::current);
    Tap(NavBar::current->btn_next);
    RunFor(2);
    // Has to hold before going on, as the next tap uses the shared bar and would otherwise press
    // another screen's button.
    ASSERT_TRUE(Menu_Lig::current->isVisible());
    Tap(NavBar::current->btn_next);
    RunFor(1);
    EXPECT_TRUE(Menu_SezonSonu::current->isVisible());
}

}  // namespace
}  // namespace league_test
