// The quick match: two paged lists of the same teams, picks kept across pages, and play starting
// the friendly of the two picks.
#include "ui/screens/menu_hizli_mac.h"

#include <algorithm>
#include <set>

#include "data/data_manager.h"
#include "modes/freekick/menu_mac_baslat.h"
#include "setup_fixture.h"
#include "ui/framework/jq.h"
#include "ui/framework/loading.h"
#include "ui/framework/text_case.h"

namespace setup_test {
namespace {

// Opens the quick match and works its two lists with the buttons a player taps: list1 and grid1
// for the user, list2 and grid2 for the rival. Each list keeps its own page start, moving by ten,
// and its own pick, while the tabs switch both lists between clubs and national teams. The bar's
// next button starts a friendly only when both sides have a pick. GameContext, Loading and
// stadiumLoads tell whether it started.
class QuickMatch : public SetupScreens {
  protected:
    QuickMatch() { screen = Open<Menu_HizliMac>("Menu_HizliMac"); }

    engine::gui::Control* Button(const char* name) const { return screen->GetControl(name); }
    void ClickTab(int id) {
        Tap(Menu::current->pnl_buttons->Find("btn" + std::to_string(id)));
        RunFor(0.5f);
    }
    // Every team of list 1, page by page through its next button, until it wraps to the first.
    std::vector<int> WalkList1() {
        std::vector<int> ids;
        // The test comes after the tap because start() is 0 both on entry and after wrapping. The
        // list must be on its first page when called, or the pages before would be missed; it is
        // on the first page again on return.
        do {
            for (int id : RowIds(screen->grid1)) ids.push_back(id);
            Tap(Button("btn_n1"));
        } while (screen->list1().start() != 0);
        return ids;
    }

    Menu_HizliMac* screen = nullptr;
};

TEST_F(QuickMatch, ClubsLeaveOutGermanClubsAndComeInPlainTextOrder) {
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> expected;
    for (const DataTeamPtr& team : DataManager::CreateTeams(TeamType::club)) {
        if (team->ulke != "de") expected.push_back(team->ad);
    }
    // std::string compares character codes without language rules, so capital letters come before
    // small ones. The screen has to list the clubs in this same order.
    std::sort(expected.begin(), expected.end());
    // Makes sure the walk really covers more than ten pages, and that two empty lists cannot pass
    // as equal.
    ASSERT_GT(expected.size(), 100u);

    const std::vector<int> ids = WalkList1();
    std::vector<std::string> shown;
    for (int id : ids) {
        const DataTeamPtr team = DataManager::CreateTeam(id);
        ASSERT_NE(team, nullptr);
        shown.push_back(team->ad);
    }
    EXPECT_EQ(shown, expected) << "every club but the German ones, once each";
    // Each row shows the club's country in capitals.
    const GridRow& first = *screen->grid1->rows().front();
    EXPECT_EQ(Text(first["ulke"]), UpperText(DataManager::CreateTeam(RowId(first))->ulke));
    // Fits because WalkList1 has wrapped, so the grid shows the first page again.
    EXPECT_EQ(Text(first["ad"]), expected.front());
}

TEST_F(QuickMatch, NationalTeamsAreAllThereWithoutACountry) {
    ClickTab(1);
    const std::vector<int> ids = WalkList1();
    std::set<int> expected;
    for (const DataTeamPtr& team : DataManager::CreateTeams(TeamType::national)) {
        expected.insert(team->id);
    }
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), expected);
    // The set comparison alone would hide a team listed twice; equal sizes rule that out.
    EXPECT_EQ(ids.size(), expected.size());
    for (const auto& row : screen->grid1->rows()) EXPECT_EQ(Text((*row)["ulke"]), "");
}

TEST_F(QuickMatch, EachListPagesOnItsOwnAndWrapsBothWays) {
    const int count = int(screen->list1().teams().size());
    // Start of the last page. With 43 teams it is 43 - 3 = 40, leaving 3 rows; with 40 it is 30,
    // since the remainder is 0 and the last page is full.
    const int last = count % 10 == 0 ? count - 10 : count - count % 10;
    Tap(Button("btn_b1"));
    EXPECT_EQ(screen->list1().start(), last);
    EXPECT_EQ(int(screen->grid1->rows().size()), count - last);
    EXPECT_EQ(screen->list2().start(), 0) << "the rival's list stays";
    EXPECT_EQ(screen->grid2->rows().size(), 10u);
    // The label reads current page / page count, and on the last page the two are equal: a start
    // of 40 gives "5 / 5".
    EXPECT_EQ(Text(screen->grid1->control()->Find("page")),
              std::to_string(last / 10 + 1) + " / " + std::to_string(last / 10 + 1));
    Tap(Button("btn_n1"));
    EXPECT_EQ(screen->list1().start(), 0);
    Tap(Button("btn_n2"));
    Tap(Button("btn_n2"));
    EXPECT_EQ(screen->list2().start(), 20);
    Tap(Button("btn_b2"));
    EXPECT_EQ(screen->list2().start(), 10);
}

TEST_F(QuickMatch, APickIsColouredAndKeptAcrossPagesOnEachSide) {
    TapRow(screen->grid1, 2);
    TapRow(screen->grid1, 4);
    // The id is kept rather than the row, because row 4 holds another team once the page changes.
    const int picked = RowId(*screen->grid1->rows()[4]);
    ASSERT_NE(screen->list1().selected(), nullptr);
    EXPECT_EQ(screen->list1().selected()->id, picked);
    EXPECT_EQ(MarkColor(*screen->grid1->rows()[4]), Menu_HizliMac::kUserColor);
    EXPECT_EQ(MarkColor(*screen->grid1->rows()[2]), TeamPicker::kRestColor)
        << "the earlier pick goes back to black";

    // The rival may be the same team; its list has its own colour.
    TapRow(screen->grid2, 4);
    EXPECT_EQ(screen->list2().selected()->id, picked);
    EXPECT_EQ(MarkColor(*screen->grid2->rows()[4]), Menu_HizliMac::kRivalColor);

    Tap(Button("btn_n1"));
    for (const auto& row : screen->grid1->rows()) {
        EXPECT_EQ(MarkColor(*row), TeamPicker::kRestColor);
    }
    // The picked team is not on this page, so there is no row to return, though the pick itself
    // lives on and gets its row and colour back after paging back.
    EXPECT_EQ(screen->list1().selRow(), nullptr);
    Tap(Button("btn_b1"));
    ASSERT_NE(screen->list1().selRow(), nullptr);
    EXPECT_EQ(RowId(*screen->list1().selRow()), picked);
    EXPECT_EQ(MarkColor(*screen->grid1->rows()[4]), Menu_HizliMac::kUserColor);
    EXPECT_EQ(screen->list1().selected()->id, picked);

    // Another tab starts both lists afresh.
    ClickTab(1);
    EXPECT_EQ(screen->list1().selected(), nullptr);
    EXPECT_EQ(screen->list2().selected(), nullptr);
    EXPECT_EQ(screen->list1().start(), 0);
}

TEST_F(QuickMatch, PlayWithoutBothPicksOnlyBlinksTheTitle) {
    EXPECT_EQ(NavTitle(), "Select Your and Rival Team");
    // Lets time pass before the tap, so the low opacity read right after it can be put down to the
    // blink.
    RunFor(2);
    TapRow(screen->grid1, 0);
    Tap(NavBar::current->btn_next);
    EXPECT_LT(JQ::GetOpacity(NavBar::current->title_text), 0.5f) << "the title blinks";
    // Longer than the 2.5 seconds after which the next test finds its match set, so a start that
    // was merely delayed would show up here.
    RunFor(3);
    EXPECT_FALSE(Loading::isOpen());
    EXPECT_EQ(GameContext::match, nullptr);
    EXPECT_EQ(stadiumLoads, 0);
    EXPECT_EQ(Menu::activeMenu(), screen);
}

TEST_F(QuickMatch, PlayStartsTheFriendlyOfThePicksOnTheMatchStartScreen) {
    ClickTab(1);
    TapRow(screen->grid1, 3);
    // On the rival's second page row 7 is the team at index 17, while the user picks index 3. The
    // two ids therefore differ, and swapped sides would be noticed.
    Tap(screen->btn_n2);
    TapRow(screen->grid2, 7);
    const int home = screen->list1().selected()->id;
    const int away = screen->list2().selected()->id;
    Tap(NavBar::current->btn_next);
    RunFor(2.5f);
    ASSERT_NE(GameContext::match, nullptr);
    EXPECT_EQ(GameContext::match->t1_id, home);
    EXPECT_EQ(GameContext::match->t2_id, away);
    EXPECT_EQ(GameContext::matchMode, MatchMode::friendly);
    ASSERT_NE(User.team, nullptr);
    EXPECT_EQ(User.team->id, home);
    EXPECT_EQ(Rival.team->id, away);
    EXPECT_EQ(Menu::activeMenu(), Menu_MacBaslat::current);
    // The start has two stages: by now the match and its screen are there, and the stadium load is
    // checked only after this further wait.
    RunFor(2.5f);
    EXPECT_EQ(stadiumLoads, 1);
}

TEST_F(QuickMatch, BackGoesHome) {
    Tap(NavBar::current->btn_back);
    EXPECT_EQ(Menu::activeMenu(), BaseGUIMenu::Find("Menu_Ana"));
}

}  // namespace
}  // namespace setup_test
