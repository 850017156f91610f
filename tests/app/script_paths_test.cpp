// A script's control paths on the shipped menu scene (and the match end screen's grids): what
// they find, and whether a press at the found control's point would reach it.
#include "app/script_paths.h"

#include <gtest/gtest.h>

#include "app/control_point.h"
#include "engine/scene.h"
#include "modes/freekick/menu_mac_sonu.h"
#include "ui/framework/dialog.h"
#include "ui/framework/game_gui.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/loading.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/screens/menu_scene.h"
#include "ui/screens/menu_scene_fixture.h"

namespace {

using engine::gui::Control;

// The game's menu scene with the end-of-match screen beside it, from no career.
class ScriptPathsTest : public menu_scene_test::MenuSceneTest {
  protected:
    // Tests script control paths on a running menu scene. The fixture registers a scene with the
    // menu and the match end screen, loads it and lets it run before a test begins. Find and
    // Problem cover the two results of a lookup, a control or a reason, and WhyNot tells why a
    // press would miss, with an empty text when it would not. The tests look controls up by name,
    // tab and row, then disable, hide or cover one and check that the reason comes and goes.
    ScriptPathsTest() {
        engine::Scenes::Register("script paths", [this](engine::Scene& scene) {
            BuildMenuScene(scene);
            endScreen = AddMatchEndScreen(scene, game_gui::stage());
        });
        engine::Scenes::Load("script paths");
        RunFor(2);
    }
    // The registered builder captures this fixture, so an empty one takes its place; a later load
    // under that name would otherwise call into a destroyed object.
    ~ScriptPathsTest() override {
        engine::Scenes::Register("script paths", [](engine::Scene&) {});
    }

    // A hit must bring a control and no problem text. These checks do not stop the test, so an
    // ASSERT_TRUE on the result is what keeps a null from being followed.
    static Control* Find(const char* text) {
        const std::optional<ControlPath> path = ControlPath::Parse(text);
        EXPECT_TRUE(path) << text;
        const ScriptPaths::Found found = ScriptPaths::Resolve(*path);
        EXPECT_TRUE(found.control) << text << ": " << found.problem;
        EXPECT_TRUE(found.problem.empty()) << text;
        return found.control;
    }
    // For paths that parse but lead nowhere. The parsed value is taken unchecked, so the text must
    // be a well-formed path.
    static std::string Problem(const char* text) {
        const ScriptPaths::Found found = ScriptPaths::Resolve(*ControlPath::Parse(text));
        EXPECT_FALSE(found.control) << text;
        return found.problem;
    }
    static std::string WhyNot(const Control* control) {
        return WhyNotPressable(game_gui::stage(), *control);
    }

    // Null until the registered builder has run.
    Menu_MacSonu* endScreen = nullptr;
};

TEST_F(ScriptPathsTest, NamesFindTheScreensControls) {
    Control* newOne = Find("Menu_Ana/btn_new");
    ASSERT_TRUE(newOne);
    EXPECT_EQ(newOne->name, "btn_new");
    EXPECT_EQ(WhyNot(newOne), "");

    // The navigation bar's short names, and the frame's tabs.
    ASSERT_TRUE(NavBar::current);
    EXPECT_EQ(Find("NavBar/back"), NavBar::current->btn_back);
    EXPECT_EQ(Find("NavBar/next"), NavBar::current->btn_next);
    // The full control name works beside the short one and gives the same button.
    EXPECT_EQ(Find("NavBar/btn_next"), NavBar::current->btn_next);
    Control* tab = Find("tab 2");
    ASSERT_TRUE(tab);
    // The number in the path is the one in the button's name, so tab 2 is btn2.
    EXPECT_EQ(tab, Menu::current->pnl_buttons->Find("btn2"));
    EXPECT_EQ(WhyNot(tab), "");

    // Each message names the step that failed: the screen, the control or the tab.
    EXPECT_EQ(Problem("Menu_Nowhere/btn"), "no screen Menu_Nowhere is loaded");
    EXPECT_EQ(Problem("Menu_Ana/btn_enemy"), "no control btn_enemy in Menu_Ana");
    EXPECT_EQ(Problem("tab 7"), "the frame's tab strip has no tab 7");
}

TEST_F(ScriptPathsTest, HiddenDisabledOrCoveredControlsTakeNoPress) {
    Control* newOne = Find("Menu_Ana/btn_new");
    ASSERT_TRUE(newOne);

    newOne->enabled = false;
    EXPECT_EQ(WhyNot(newOne), "it is disabled");
    // Each state is undone before the next, so that only one reason applies at a time.
    newOne->enabled = true;

    BaseGUIMenu::Find("Menu_Ana")->Close();
    // The button itself is unchanged here and is hidden only through its screen; the message goes
    // on to name what hides it.
    EXPECT_NE(WhyNot(newOne).find("it is hidden with "), std::string::npos) << WhyNot(newOne);
    BaseGUIMenu::Find("Menu_Ana")->Show();
    EXPECT_EQ(WhyNot(newOne), "");

    // The loading overlay lies over every screen.
    Loading::Show("busy");
    // The overlay needs time to come up, and again to go after Hide.
    RunFor(0.5);
    EXPECT_NE(WhyNot(newOne).find("a press there goes to loading"), std::string::npos)
        << WhyNot(newOne);
    Loading::Hide();
    RunFor(0.5);
    EXPECT_EQ(WhyNot(newOne), "");

    // So does a modal dialog.
    Dialog::Show("Sure?", nullptr);
    RunFor(0.5);
    EXPECT_NE(WhyNot(newOne).find("a press there goes to "), std::string::npos);
    Dialog::Hide();
    RunFor(0.5);
    EXPECT_EQ(WhyNot(newOne), "");
}

TEST_F(ScriptPathsTest, RowsAreTheGridsDisplayedRowsFromOne) {
    ASSERT_TRUE(endScreen && endScreen->grid1);
    DataTable table;
    for (const char* name : {"Keeper", "Striker", "Winger"}) {
        DataRow& row = table.NewRow();
        row["ad"] = std::string(name);
        // Wrapping one side in std::string makes the comparison one of characters; two char
        // pointers would compare addresses.
        row["num"] = std::string(name == std::string("Keeper") ? "GK" : "9");
    }
    Menu::Show(endScreen, -1);
    RunFor(1.5);
    endScreen->grid1->BindTable(&table);
    // The rows fade in one after another: only those shown count.
    EXPECT_LT(ScriptPaths::DisplayedRows(*endScreen->grid1->control()).size(), 3u);
    RunFor(2);
    ASSERT_EQ(ScriptPaths::DisplayedRows(*endScreen->grid1->control()).size(), 3u);

    Control* second = Find("Menu_MacSonu/grid1/row 2");
    ASSERT_TRUE(second);
    // Paths count rows from 1 and rows() from 0, so row 2 is rows()[1].
    EXPECT_EQ(second, endScreen->grid1->rows()[1]->control.get());
    EXPECT_EQ(WhyNot(second), "");
    EXPECT_EQ(ScriptPaths::TextOf(*Find("Menu_MacSonu/grid1/row 2/ad")), "Striker");
    EXPECT_EQ(ScriptPaths::TextOf(*Find("Menu_MacSonu/grid1/row 3/ad")), "Winger");
    EXPECT_EQ(Problem("Menu_MacSonu/grid1/row 4"),
              "Menu_MacSonu/grid1 shows 3 grid rows, not row 4");
    // This test binds no table to grid2, so even its first row is out of range.
    EXPECT_EQ(Problem("Menu_MacSonu/grid2/row 1"),
              "Menu_MacSonu/grid2 shows 0 grid rows, not row 1");
    EXPECT_EQ(ScriptPaths::TextOf(*Find("Menu_MacSonu/btn_next")), "NEXT");
    // The grid has no text of its own, which is told apart from an empty text.
    EXPECT_EQ(ScriptPaths::TextOf(*Find("Menu_MacSonu/grid1")), std::nullopt);
}

}  // namespace
