// The start of a national-team cup: the zone's teams paged ten at a time, a pick needed for
// next, and next drawing two different play-off opponents of the zone and saving the cup.
#include "ui/screens/menu_kupa_baslat.h"

#include <fstream>

#include "competition/competition_setup.h"
#include "competition/game_data.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "setup_fixture.h"
#include "ui/framework/dialog.h"
#include "ui/framework/loading.h"
#include "ui/screens/menu_yeni_org.h"

namespace setup_test {
namespace {

class CupStartScreen : public SetupScreens {
  protected:
    // Through the cup's button on the cups tab, as the player gets here.
    CupStartScreen() {
        Open<Menu_YeniOrg>("Menu_YeniOrg", 1);
        Tap(Menu_YeniOrg::current->GetControl("EU16"));
        RunFor(1);
        screen = Menu_KupaBaslat::current;
    }

    // The first row on the page whose team is weak (pot 0 or 4), paging on until one shows.
    size_t WeakRow() {
        for (int page = 0; page < 10; ++page) {
            const auto& rows = screen->grid->rows();
            for (size_t i = 0; i < rows.size(); ++i) {
                const auto team = std::any_cast<DataTeamPtr>(*rows[i]->items.Find("team"));
                if (team->torba == 0 || team->torba == 4) return i;
            }
            Tap(screen->btn_n);
        }
        ADD_FAILURE() << "no weak team in the cup";
        return 0;
    }

    Menu_KupaBaslat* screen = nullptr;
};

TEST_F(CupStartScreen, ListsTheZonesTeamsFromTheCupButton) {
    ASSERT_EQ(Menu::activeMenu(), screen);
    EXPECT_EQ(Menu_YeniOrg::current->mOrg->kod, "EU16");
    EXPECT_EQ(NavTitle(), Menu_YeniOrg::current->mOrg->ad);
    EXPECT_EQ(screen->list().teams().size(), Menu_YeniOrg::current->mTeams.size());
    ASSERT_EQ(screen->grid->rows().size(), 10u);
    for (const auto& row : screen->grid->rows()) {
        const auto team = std::any_cast<DataTeamPtr>(*row->items.Find("team"));
        EXPECT_EQ(team->bolge, Menu_YeniOrg::current->mOrg->bolge) << team->ad;
        EXPECT_EQ(Text((*row)["ad"]), team->ad);
    }
}

TEST_F(CupStartScreen, BackFromTheFirstPageShowsTheLastRows) {
    // Every national team, for lists of any length.
    const std::vector<DataTeamPtr> all = NewOrg::StartNewOrg(*DataManager::CreateOrg("RU18"));
    for (size_t count : {23u, 30u}) {
        ASSERT_GE(all.size(), count);
        Menu_YeniOrg::current->mTeams.assign(all.begin(), all.begin() + long(count));
        Open<Menu_KupaBaslat>("Menu_KupaBaslat");
        Tap(screen->btn_b);
        std::vector<int> expected;
        for (size_t i = 20; i < count; ++i) expected.push_back(all[i]->id);
        EXPECT_EQ(RowIds(screen->grid), expected) << count << " teams";
        Tap(screen->btn_n);
        EXPECT_EQ(screen->list().start(), 0) << "after the last page the first";
    }
}

TEST_F(CupStartScreen, NextWithoutATeamAsksForOne) {
    Tap(NavBar::current->btn_next);
    EXPECT_EQ(NavTitle(), "Select Your Team");
    RunFor(3);
    EXPECT_EQ(Menu::activeMenu(), screen);
    EXPECT_FALSE(Loading::isOpen());
    EXPECT_EQ(League::org, nullptr);
}

TEST_F(CupStartScreen, BackReturnsToTheCups) {
    Tap(NavBar::current->btn_back);
    RunFor(1);
    EXPECT_EQ(Menu::activeMenu(), Menu_YeniOrg::current);
    EXPECT_TRUE(Menu_YeniOrg::current->GetControl("orgs 2")->visible);
    EXPECT_FALSE(Menu_YeniOrg::current->GetControl("orgs 1")->visible);
}

// A weak team, which could be drawn against itself if the pool kept it.
TEST_F(CupStartScreen, NextDrawsTwoDifferentOpponentsOfTheZoneAndSavesTheCup) {
    TapRow(screen->grid, WeakRow());
    const DataTeamPtr mine = screen->myTeam();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(MarkColor(*screen->list().selRow()), Menu_KupaBaslat::kSelectColor);
    Tap(NavBar::current->btn_next);
    RunFor(1);
    EXPECT_TRUE(Loading::isOpen());
    EXPECT_FALSE(DataFile::Exists(GameData::FileName(Menu_YeniOrg::current->mOrg->id, 0)));
    RunFor(3);
    EXPECT_FALSE(Loading::isOpen());

    ASSERT_NE(League::org, nullptr);
    EXPECT_EQ(League::org->kod, "EU16");
    EXPECT_EQ(League::phase, Phase::playoff1);
    EXPECT_TRUE(DataFile::Exists(GameData::FileName(League::orgId(), 0)));
    ASSERT_NE(User.team, nullptr);
    EXPECT_EQ(User.team->id, mine->id);
    std::vector<int> opponents;
    for (Phase phase : {Phase::playoff1, Phase::playoff2}) {
        const auto ties = League::GetGroups(phase);
        ASSERT_EQ(ties.size(), 1u);
        ASSERT_EQ(ties[0]->teamCount(), 2);
        const auto& teams = ties[0]->teams;
        const bool first = teams[0]->id == mine->id;
        ASSERT_TRUE(first || teams[1]->id == mine->id);
        const DataTeamPtr& other = teams[first ? 1 : 0];
        EXPECT_NE(other->id, mine->id);
        EXPECT_EQ(other->bolge, mine->bolge);
        opponents.push_back(other->id);
    }
    EXPECT_NE(opponents[0], opponents[1]);
    // No tournament screen yet in this scene: the home screen's cups list the new career.
    EXPECT_EQ(Menu::activeMenu(),
              BaseGUIMenu::Find(BaseGUIMenu::Find("Menu_Turnuva") ? "Menu_Turnuva" : "Menu_Ana"));
}

TEST_F(CupStartScreen, ACupThatCannotBeSavedIsToldAndNothingStarts) {
    TapRow(screen->grid, 0);
    dir.BlockWrites();
    Tap(NavBar::current->btn_next);
    RunFor(4);
    ASSERT_TRUE(Dialog::isOpen());
    EXPECT_EQ(DialogText().rfind("Loading Error - ", 0), 0u) << DialogText();
    EXPECT_EQ(League::org, nullptr) << "the career before comes back";
    EXPECT_TRUE(League::groups.empty());
    EXPECT_EQ(Menu::activeMenu(), screen);
}

}  // namespace
}  // namespace setup_test
