// The set-up screens laid out on a landscape screen and a portrait phone: everything between
// the frame's chrome and the navigation bar, nothing on top of anything else, no text cut.
#include <string>
#include <vector>

#include "engine/gui/label.h"
#include "setup_fixture.h"
#include "ui/screens/menu_hizli_mac.h"
#include "ui/screens/menu_lig_baslat.h"
#include "ui/screens/menu_takim_sec.h"
#include "ui/screens/menu_yeni_org.h"

namespace setup_test {
namespace {

using engine::gui::Control;
using engine::gui::Rect;

// Runs each test once per window size. A test opens a screen, then hands its main parts to
// ExpectPlaced(), its lists to ExpectRowsShown() and its whole tree to ExpectTextFits(). Lists are
// checked page by page, because a long name may stand on a page other than the first.
class SetupLayout : public SetupScreens, public testing::WithParamInterface<glm::ivec2> {
  protected:
    // The parameter is already set when googletest constructs the fixture, so the window has its
    // size before the scene is loaded.
    SetupLayout() : SetupScreens(GetParam()) {}

    // Below the frame's title and tab strip, above the navigation bar.
    Rect Content() const {
        // The area runs from the lower edge of the tab strip to the upper edge of the bar, over
        // the full width of the stage. It is measured on the live frame, so it follows the
        // window's shape.
        const Rect tabs = Menu::current->pnl_buttons->worldBounds();
        const Rect bar = NavBar::current->GetControl("bar")->worldBounds();
        return {{0, tabs.max.y}, {stage().virtualSize().x, bar.min.y}};
    }

    void ExpectPlaced(const std::vector<const Control*>& parts) const {
        const Rect content = Content();
        for (size_t i = 0; i < parts.size(); ++i) {
            ASSERT_NE(parts[i], nullptr);
            const Rect b = parts[i]->worldBounds();
            EXPECT_TRUE(b.min.x >= content.min.x && b.min.y >= content.min.y &&
                        b.max.x <= content.max.x && b.max.y <= content.max.y)
                << parts[i]->name << " at " << b.min.x << "," << b.min.y << " to " << b.max.x << ","
                << b.max.y;
            // Each part is compared with those before it, so every pair is tested once: three
            // parts give 1-0, 2-0 and 2-1.
            for (size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(b.Overlaps(parts[j]->worldBounds()))
                    << parts[i]->name << " on " << parts[j]->name;
            }
        }
    }

    // Every label of the tree shows its whole text in its box.
    static void ExpectTextFits(const Control& root) {
        // A hidden control ends the walk, its children included, so a panel that is switched off
        // cannot fail the test.
        if (!root.visible) return;
        if (auto* label = dynamic_cast<const engine::gui::Label*>(&root)) {
            // Compares the size the text needs with the size of its box, allowing one unit for
            // rounding.
            const glm::vec2 text = label->textSize();
            const glm::vec2 box = label->layoutSize();
            EXPECT_TRUE(text.x <= box.x + 1 && text.y <= box.y + 1)
                << "\"" << label->text() << "\" (" << text.x << "x" << text.y << ") in "
                << label->name << " (" << box.x << "x" << box.y << ")";
        }
        for (const auto& child : root.children()) ExpectTextFits(*child);
    }

    // The rows, each whole inside its list.
    static void ExpectRowsShown(const GridController* grid, size_t count) {
        ASSERT_EQ(grid->rows().size(), count);
        // Rows are held against the scrolling area, not the whole grid, so a row under the heading
        // or cut at the bottom fails. Half a unit is allowed at the lower edge.
        const Rect list = grid->control()->Find("_scrollControl")->worldBounds();
        for (const auto& row : grid->rows()) {
            const Rect b = row->control->worldBounds();
            EXPECT_TRUE(b.min.y >= list.min.y && b.max.y <= list.max.y + 0.5f &&
                        b.min.x >= list.min.x && b.max.x <= list.max.x)
                << row->rowIndex;
        }
    }
};

TEST_P(SetupLayout, QuickMatchShowsTwoFullPagesAndEveryClubsName) {
    auto* screen = Open<Menu_HizliMac>("Menu_HizliMac");
    ASSERT_NE(screen, nullptr);
    ExpectPlaced({screen->grid1->control(), screen->grid2->control()});
    ExpectRowsShown(screen->grid1, 10);
    ExpectRowsShown(screen->grid2, 10);
    // Checks a page before turning it, and stops when the list wraps round to its first row. With
    // 25 clubs the pages would start at 0, 10 and 20. The second list stays on its first page.
    do {
        ExpectTextFits(*screen->control());
        Tap(screen->btn_n1);
    } while (screen->list1().start() != 0);
}

TEST_P(SetupLayout, TheCompetitionCardsFitSideBySide) {
    auto* screen = Open<Menu_YeniOrg>("Menu_YeniOrg");
    for (const char* panel : {"orgs 1", "orgs 2"}) {
        // The panels are switched by hand instead of through the tabs, and the single frame run
        // afterwards lets the layout follow.
        screen->GetControl("orgs 1")->visible = std::string(panel) == "orgs 1";
        screen->GetControl("orgs 2")->visible = std::string(panel) == "orgs 2";
        RunFor(kDt);
        std::vector<const Control*> cards;
        for (const auto& card : screen->GetControl(panel)->children()) cards.push_back(card.get());
        // ExpectPlaced() passes on an empty list, so a panel without cards has to be caught here.
        EXPECT_FALSE(cards.empty());
        ExpectPlaced(cards);
        ExpectTextFits(*screen->control());
    }
}

TEST_P(SetupLayout, TheClubChoiceShowsAFullPageBesideItsCard) {
    Open<Menu_YeniOrg>("Menu_YeniOrg");
    Tap(Menu_YeniOrg::current->GetControl("BRL"));
    RunFor(1);
    Menu_TakimSec* screen = Menu_TakimSec::current;
    ASSERT_EQ(Menu::activeMenu(), screen);
    // Row 9 is the last of a full page of ten. Choosing it proves that the page is full, and the
    // card is measured with a club chosen.
    TapRow(screen->grid, 9);
    ExpectPlaced({screen->grid->control(), screen->GetControl("card")});
    ExpectRowsShown(screen->grid, 10);
    do {
        ExpectTextFits(*screen->control());
        Tap(screen->btn_n);
    } while (screen->list().start() != 0);
}

TEST_P(SetupLayout, TheSeasonButtonsSitUnderTheClub) {
    Open<Menu_YeniOrg>("Menu_YeniOrg");
    Tap(Menu_YeniOrg::current->GetControl("BRL"));
    RunFor(1);
    Menu_TakimSec* clubs = Menu_TakimSec::current;
    // A club has to be chosen before Next can lead on to the season screen.
    TapRow(clubs->grid, 0);
    Tap(NavBar::current->btn_next);
    RunFor(1);
    Menu_LigBaslat* screen = Menu_LigBaslat::current;
    ASSERT_EQ(Menu::activeMenu(), screen);
    ExpectPlaced({screen->GetControl("club"), screen->GetControl("btn_half"),
                  screen->GetControl("btn_full")});
    ExpectTextFits(*screen->control());
}

INSTANTIATE_TEST_SUITE_P(Shapes, SetupLayout,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(720, 1280)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             // Names the runs "1280x720" and "720x1280". googletest accepts
                             // letters, digits and underscores in these names, so the sizes are
                             // joined with a letter.
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace setup_test
