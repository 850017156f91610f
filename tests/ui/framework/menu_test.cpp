/*
 * Checks the menu frame through whole frames: switching screens, its panels, the tab strip, the
 * navigation bar, music, star icons and the score box. A switch comes in two parts. Menu::Show
 * closes the old screen and changes the active one at once, while the new screen appears only when
 * the frame's fade is over. Tests therefore look right after Show for the first part and wait up
 * to a second for the rest, reading the journal for the hooks and the frame's controls for the
 * visible result.
 */
#include <gtest/gtest.h>

#include "content/sounds/register.h"
#include "engine/gui/label.h"
#include "engine/resources.h"
#include "menu_fixture.h"

namespace menu_test {
namespace {

using engine::gui::Control;
using engine::gui::Label;

class FrameTest : public MenuTest {
  protected:
    // The sound switch is static and outlives the fixture; a test that stopped while it was off
    // would otherwise silence the ones after it.
    ~FrameTest() override { Menu::sound = true; }

    Control* Line() const { return frame->GetControl("_line"); }
    std::string Text(const char* name) const {
        // The cast is unchecked, so the name must belong to a label.
        return static_cast<Label*>(frame->GetControl(name))->text();
    }
};

TEST_F(FrameTest, ScreensStartHiddenAndShowAndCloseOnlyOnChange) {
    // Both screens are awake before either one starts.
    EXPECT_EQ(journal,
              (Journal{"plain OnAwake", "tabbed OnAwake", "plain OnStart", "tabbed OnStart"}));
    EXPECT_FALSE(plain->isVisible());
    EXPECT_FALSE(frame->isVisible());
    journal.clear();
    plain->Show();
    plain->Show();
    plain->Close();
    plain->Close();
    plain->Show();
    EXPECT_EQ(journal, (Journal{"plain OnShow first", "plain OnClose", "plain OnShow"}));
    // Only marks the next show as a first one. The screen is visible here and must be closed
    // before Show has an effect.
    plain->ResetFirstShow();
    plain->Close();
    plain->Show();
    EXPECT_EQ(journal.back(), "plain OnShow first");
}

// The first screen of a menu scene replaces the loading overlay, so it answers on the next
// step; the fade is for going from one screen to the next.
TEST_F(FrameTest, TheFirstScreenShowsAtOnceTheNextFadesTheFrameIn) {
    // An index of -1 opens no tab.
    Menu::Show(tabbed, -1);
    RunFor(kDt);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->control()->alpha, 1);
    EXPECT_TRUE(tabbed->isVisible());
    EXPECT_EQ(Menu::lastMenu(), nullptr);

    // The blanks around the title are trimmed and the letters raised to capitals.
    plain->titleText = "  standings ";
    Menu::Show(plain, 0);
    EXPECT_FALSE(tabbed->isVisible());
    EXPECT_EQ(frame->control()->alpha, 0.25f);
    EXPECT_EQ(Text("lbl_title"), "STANDINGS");
    // The fade runs from 0.25 at 1 per second: 0.65 after 0.4 s and full after 0.75 s, which the
    // second 0.4 s passes.
    RunFor(0.4f);
    EXPECT_NEAR(frame->control()->alpha, 0.65f, 0.03f);
    EXPECT_FALSE(plain->isVisible());
    RunFor(0.4f);
    EXPECT_EQ(frame->control()->alpha, 1);
    EXPECT_TRUE(plain->isVisible());
    EXPECT_EQ(Menu::activeMenu(), plain);
    EXPECT_EQ(Menu::lastMenu(), tabbed);
    EXPECT_FALSE(Line()->visible) << "a screen without tabs opens none";
}

TEST_F(FrameTest, ASecondShowDuringTheFadeWins) {
    Menu::Show(tabbed, -1);
    RunFor(kDt);
    Menu::Show(plain, 0);
    RunFor(0.3f);
    // Plain became the active screen when its fade began, though it was never shown. That is why
    // it counts as the last menu below while its OnShow must be missing.
    Menu::Show(tabbed, -1);
    RunFor(1);
    EXPECT_FALSE(plain->isVisible());
    EXPECT_TRUE(tabbed->isVisible());
    EXPECT_EQ(Menu::lastMenu(), plain);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "plain OnShow first"), 0);
}

TEST_F(FrameTest, ShowingTheActiveScreenAgainClosesAndReshowsIt) {
    Menu::Show(plain, 0);
    RunFor(1);
    journal.clear();
    Menu::Show(plain, 0);
    // The screen becomes its own predecessor, so lastMenu may equal activeMenu.
    EXPECT_EQ(Menu::lastMenu(), plain);
    RunFor(1);
    EXPECT_EQ(journal, (Journal{"plain OnClose", "plain OnShow"}));
}

TEST_F(FrameTest, PanelsFollowTheScreen) {
    struct Case {
        bool showPanel, showSettings, tabs;
        const char* title;
        bool buttons, main, settings, titleBar;
    };
    // A title alone does not decide about the title bar: "x" brings it up in the third row but not
    // in the last, where settings and tabs are on.
    const Case cases[] = {
        {false, false, false, "", false, false, false, false},
        {true, false, false, "", true, true, false, true},
        {false, false, false, "x", false, false, false, true},
        {false, true, true, "x", true, false, true, false},
    };
    for (const Case& c : cases) {
        NotedScreen* screen = c.tabs ? tabbed : plain;
        screen->showPanel = c.showPanel;
        screen->showSettings = c.showSettings;
        screen->titleText = c.title;
        // Called directly, without Show, so the panels change at once and no frame has to run.
        Menu::ShowPanels(screen);
        EXPECT_EQ(frame->pnl_buttons->visible, c.buttons);
        EXPECT_EQ(frame->pnl_main->visible, c.main);
        EXPECT_EQ(frame->pnl_settings->visible, c.settings);
        EXPECT_EQ(frame->pnl_title->visible, c.titleBar);
    }
}

TEST_F(FrameTest, TabStripIsBuiltFromTheLabelsAndOpensTheScreensTab) {
    frame->GetControl("buttons")->size.x = 600;
    // The screen's own choice wins over the 0 passed to Show.
    tabbed->menuId = 2;
    Menu::Show(tabbed, 0);
    RunFor(1);
    ASSERT_NE(Tab(2), nullptr);
    // The centres are 175 apart whatever the tab widths, so tabs are spaced by their middles and
    // not by their edges.
    const float centres[] = {100, 275, 450};
    // A width is 13 per letter plus 13: 104 for Leagues, 65 for Cups and 117 for Friendly. Cups
    // therefore starts at 275 - 32.5 = 242.5.
    const float widths[] = {13 * 7 + 13, 13 * 4 + 13, 13 * 8 + 13};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Tab(i)->location.x + Tab(i)->size.x / 2, centres[i]) << i;
        EXPECT_FLOAT_EQ(Tab(i)->size.x, widths[i]) << i;
    }
    EXPECT_EQ(static_cast<Label*>(Tab(0)->FindChild("text"))->text(), "LEAGUES");
    // The tab's click is the last entry, so the tab opens after the screen's OnShow.
    EXPECT_EQ(journal.back(), "tabbed OnMenuClick 2");
    EXPECT_TRUE(Line()->visible);
    RunFor(1);
    EXPECT_EQ(Line()->location.x, Tab(2)->location.x) << "the line slides under the tab";
    EXPECT_EQ(Line()->size.x, Tab(2)->size.x);
    EXPECT_EQ(Tab(2)->color, Line()->color);

    // Switching away removes the strip's buttons.
    Menu::Show(plain, 0);
    // No frame has run since Show, so the buttons are gone within the call itself.
    EXPECT_EQ(Tab(0), nullptr);
    EXPECT_FALSE(Line()->visible);
}

TEST_F(FrameTest, TabClicksGoToTheScreenWhichMayRefuseThem) {
    Menu::Show(tabbed, -1);
    RunFor(1);
    // Opened with -1, nothing is selected yet, so the first tap on any tab counts as a change.
    EXPECT_FALSE(Line()->visible);
    Tap(Tab(1));
    EXPECT_EQ(journal.back(), "tabbed OnMenuClick 1");
    journal.clear();
    Tap(Tab(1));
    EXPECT_TRUE(journal.empty()) << "the selected tab again does nothing";

    tabbed->acceptTabs = false;
    const glm::vec4 selected = Tab(1)->color;
    Tap(Tab(0));
    // The screen is asked even though it refuses; only the highlight stays where it was.
    EXPECT_EQ(journal, (Journal{"tabbed OnMenuClick 0"}));
    EXPECT_EQ(Tab(1)->color, selected);
    EXPECT_NE(Tab(0)->color, selected);

    tabbed->acceptTabs = true;
    Tap(Tab(0));
    // Once the screen accepts, the tab that was selected falls back to the plain light grey.
    EXPECT_EQ(Tab(1)->color, glm::vec4(225, 225, 225, 255) / 255.0f);
}

TEST_F(FrameTest, NavBarBindsTheScreenAndDisabledButtonsStayVisible) {
    plain->infoText = "Pick a team";
    Menu::Show(plain, 0);
    RunFor(1);
    // Shown after the switch is over, because Menu::Show hides the bar.
    NavBar::Show(plain, NavButton::back, "back", "play");
    RunFor(0.1f);
    NavBar* bar = NavBar::current;
    EXPECT_EQ(static_cast<Label*>(bar->title_text)->text(), "Pick a team");
    // 11 letters at 11 each plus 50 make 171.
    EXPECT_EQ(bar->title_text->size.x, 11 * 11 + 50);
    EXPECT_EQ(static_cast<Label*>(bar->btn_next->FindChild("text"))->text(), "PLAY");
    EXPECT_TRUE(bar->btn_next->visible);
    EXPECT_FALSE(bar->btn_next->enabled);
    journal.clear();
    Tap(bar->btn_back);
    Tap(bar->btn_next);
    // The tap on the next button leaves no entry: it is drawn but disabled, as only back was asked
    // for.
    EXPECT_EQ(journal, (Journal{"plain OnBackClick"}));

    NavBar::SetTitle("  ", nullptr);
    // Blanks still count for the width, 2 x 11 + 50 = 72, although a blank title hides the box
    // around it.
    EXPECT_EQ(bar->title_text->size.x, 72);
    EXPECT_FALSE(bar->title_text->parent()->visible);

    Menu::Show(tabbed, -1);
    EXPECT_FALSE(bar->isVisible()) << "every switch hides the bar";
}

TEST_F(FrameTest, SoundToggleDimsTheIconAndKeepsMusicAcrossScreens) {
    // The generators have to be registered before the clip is loaded by name.
    Sounds::RegisterSoundGenerators();
    plain->clip = engine::resources::LoadAudio("sounds/menu_music");
    tabbed->clip = plain->clip;
    ASSERT_NE(plain->clip, nullptr);
    auto* music = frame->GetComponent<engine::AudioSource>();
    tabbed->showSettings = true;
    plain->showSettings = true;
    Menu::Show(plain, 0);
    RunFor(1);
    EXPECT_TRUE(music->isPlaying());
    const float into = music->time();
    Menu::Show(tabbed, -1);
    RunFor(1);
    EXPECT_GT(music->time(), into) << "the same clip plays on";

    Tap(frame->btn_sound);
    EXPECT_FALSE(Menu::sound);
    // Switching the sound off stops the music at once, and switching it on starts it again without
    // a new screen.
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FLOAT_EQ(frame->btn_sound->FindChild("icon")->alpha, 0.3f);
    Tap(frame->btn_sound);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(frame->btn_sound->FindChild("icon")->alpha, 1);
}

TEST_F(FrameTest, StarIconsAndScoreBox) {
    for (int i = 0; i < 6; ++i) {
        // The textures are empty, but each is a separate object, so comparing pointers tells which
        // slot was picked.
        frame->starsL[i] = std::make_shared<engine::Texture>();
        frame->starsR[i] = std::make_shared<engine::Texture>();
    }
    // The upper ends belong to the lower icon: 50 gives index 0 and 51 gives 1, 90 gives 4 and 91
    // gives 5. Side 1 reads the left set, while 2 and 3 read the right one.
    EXPECT_EQ(Menu::GetStarIcon(1, 50), frame->starsL[0]);
    EXPECT_EQ(Menu::GetStarIcon(1, 51), frame->starsL[1]);
    EXPECT_EQ(Menu::GetStarIcon(1, 90), frame->starsL[4]);
    EXPECT_EQ(Menu::GetStarIcon(2, 91), frame->starsR[5]);
    EXPECT_EQ(Menu::GetStarIcon(3, 70), frame->starsR[2]);

    Menu::ShowScore(1250);
    EXPECT_TRUE(frame->GetControl("score")->visible);
    EXPECT_EQ(static_cast<Label*>(frame->GetControl("score")->FindChild("text"))->text(),
              "XP 1250");
    Menu::HideScore();
    EXPECT_FALSE(frame->GetControl("score")->visible);
}

}  // namespace
}  // namespace menu_test
