// The start of a league season, reached through the competition and the club choice: the week
// counts, the saved season, the mixed league's draw and a save that fails.
#include "ui/screens/menu_lig_baslat.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "competition/game_data.h"
#include "core/data_file.h"
#include "setup_fixture.h"
#include "ui/framework/dialog.h"
#include "ui/framework/loading.h"
#include "ui/screens/menu_takim_sec.h"
#include "ui/screens/menu_yeni_org.h"

namespace setup_test {
namespace {

// Reaches the season start the way a player does, through a competition's button and a club from
// the second page, then checks what the half and full buttons build and save. ChooseClub must come
// first in a test: it sets screen, and the chosen competition, club and candidates are then read
// from Menu_YeniOrg::current. A season button first raises the loading overlay and the file is
// written only later, so tests let time run before reading it.
class SeasonStart : public SetupScreens {
  protected:
    // The competition's button, the club on the second page's row, next.
    void ChooseClub(const char* kod, size_t row) {
        Open<Menu_YeniOrg>("Menu_YeniOrg");
        Tap(Menu_YeniOrg::current->GetControl(kod));
        RunFor(1);
        ASSERT_EQ(Menu::activeMenu(), Menu_TakimSec::current);
        Tap(Menu_TakimSec::current->btn_n);
        TapRow(Menu_TakimSec::current->grid, row);
        Tap(NavBar::current->btn_next);
        RunFor(1);
        screen = Menu_LigBaslat::current;
        ASSERT_EQ(Menu::activeMenu(), screen);
    }
    std::string Label(const char* button) const {
        return Text(screen->GetControl(button)->FindChild("text"));
    }
    // Depends on the competition chosen last, so it is only valid after ChooseClub.
    std::string SaveName() const {
        return "game_" + std::to_string(Menu_YeniOrg::current->mOrg->id);
    }

    Menu_LigBaslat* screen = nullptr;
};

TEST_F(SeasonStart, TheButtonsTellTheWeeksOfAHalfAndAFullSeason) {
    ChooseClub("TSL", 2);
    EXPECT_EQ(Label("btn_half"), "Week Count : 17");
    // A full season plays the half's 17 weeks twice, hence 34.
    EXPECT_EQ(Label("btn_full"), "Week Count : 34");
    EXPECT_EQ(NavTitle(), "Anadolu Ligi");
    Tap(NavBar::current->btn_back);
    RunFor(1);
    EXPECT_EQ(Menu::activeMenu(), Menu_TakimSec::current);
}

TEST_F(SeasonStart, AFullSeasonIsBuiltAndSavedAfterTheOverlay) {
    ChooseClub("SL", 3);
    const DataTeamPtr mine = Menu_YeniOrg::current->mTeam;
    // Plants a file left from an earlier season under the same competition; starting a new one has
    // to delete it, as checked below.
    ASSERT_TRUE(DataFile::SaveString(SaveName() + "_2", "last season's cup").ok());
    // Any value but 0 would do: it makes the reset to 0 visible.
    GameContext::gameCount = 5;
    Tap(screen->GetControl("btn_full"));
    EXPECT_TRUE(Loading::isOpen());
    RunFor(1.5f);
    EXPECT_FALSE(DataFile::Exists(SaveName())) << "the overlay stands first";
    RunFor(2);
    EXPECT_FALSE(Loading::isOpen());
    EXPECT_EQ(screen->period(), 2);
    const auto saved = DataFile::LoadClass<GameData>(SaveName());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->team_id, mine->id);
    // 380 is a double round of 20 clubs: 20 * 19 ordered pairs, each club meeting every other once
    // at home and once away.
    EXPECT_EQ(saved->matches.size(), 380u);
    EXPECT_FALSE(DataFile::Exists(SaveName() + "_2"));
    EXPECT_EQ(GameContext::gameCount, 0);
    EXPECT_EQ(User.team->id, mine->id);
    RunFor(1);
    BaseGUIMenu* league = BaseGUIMenu::Find("Menu_Lig");
    // The season leads to the league hub where the scene has one, otherwise to the home screen.
    EXPECT_EQ(Menu::activeMenu(), league ? league : BaseGUIMenu::Find("Menu_Ana"));
}

TEST_F(SeasonStart, TheMixedLeagueDrawsItsFieldAroundTheUsersClub) {
    // Three different clubs are tried, so finding the user's club in the drawn field does not rest
    // on one lucky draw. Each round saves under the same name again.
    for (size_t row : {0, 5, 9}) {
        SCOPED_TRACE(row);
        ChooseClub("MXL", row);
        const DataTeamPtr mine = Menu_YeniOrg::current->mTeam;
        // The clubs on offer, noted before the draw; every club drawn has to come from here.
        std::set<int> pool;
        for (const DataTeamPtr& t : Menu_YeniOrg::current->mTeams) pool.insert(t->id);
        Tap(screen->GetControl("btn_half"));
        RunFor(3.5f);
        ASSERT_NE(League::group(), nullptr);
        const auto& field = League::group()->teams;
        EXPECT_EQ(int(field.size()), Menu_YeniOrg::current->mOrg->takim_say);
        std::set<int> ids;
        for (const DataTeamPtr& t : field) ids.insert(t->id);
        EXPECT_EQ(ids.size(), field.size()) << "no club twice";
        EXPECT_TRUE(ids.contains(mine->id));
        for (int id : ids) EXPECT_TRUE(pool.contains(id)) << id;
        const auto saved = DataFile::LoadClass<GameData>(SaveName());
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->team_id, mine->id);
        // A single round takes one week less than the number of clubs, so 19 weeks go with 20
        // clubs.
        EXPECT_EQ(saved->weekCount, 19);
    }
}

TEST_F(SeasonStart, ASaveThatFailsIsToldAndTheScreenStays) {
    ChooseClub("EPL", 1);
    // Blocked after the club choice, so that only the season's own save fails.
    dir.BlockWrites();
    Tap(screen->GetControl("btn_full"));
    RunFor(3.5f);
    EXPECT_TRUE(Dialog::isOpen());
    EXPECT_FALSE(Loading::isOpen());
    EXPECT_EQ(Menu::activeMenu(), screen);
    EXPECT_TRUE(screen->isVisible());
}

}  // namespace
}  // namespace setup_test
