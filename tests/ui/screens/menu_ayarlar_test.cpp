// The settings screen in the shipped menu scene: reached from the frame, its toggles applied
// at once, saved with next, and a save that fails.
#include "ui/screens/menu_ayarlar.h"

#include <fstream>
#include <functional>
#include <string>

#include "core/data_file.h"
#include "core/settings.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/platform.h"
#include "engine/render/texture_quality.h"
#include "menu_scene_fixture.h"
#include "ui/framework/dialog.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"

namespace menu_scene_test {
namespace {

using engine::gui::Control;

// Drives the settings screen inside the loaded menu by taps, then compares what it shows with
// Settings::current, the texture limit and the saved file. SetUp loads the settings, copies them
// to entry, loads the menu, notes the active screen in before and opens the settings from the
// frame. The tests therefore start on the visible screen and leave it through Next.
// Settings::current and the texture limit are static state shared with other tests, so TearDown
// clears both.
class SettingsScreen : public MenuSceneTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Settings::Load().ok());
        // A copy by value, so toggles made later on Settings::current leave it alone. Load has to
        // succeed first, because current is dereferenced here.
        entry = *Settings::current;
        LoadMenu();
        screen = dynamic_cast<Menu_Ayarlar*>(Screen("Menu_Ayarlar"));
        ASSERT_NE(screen, nullptr);
        // Must be read before the click, since afterwards the settings screen itself is the active
        // menu.
        before = Menu::activeMenu();
        ASSERT_NE(before, nullptr);
        // The frame's settings button.
        ASSERT_NE(Menu::current, nullptr);
        Menu::current->Settings_Click();
        RunFor(1.5f);
        ASSERT_TRUE(screen->isVisible());
    }
    void TearDown() override {
        // A test may end with the low graphic level, which sets the limit to 1; without this it
        // would carry over into the next test.
        engine::TextureQuality::SetLimit(0);
        Settings::current.reset();
    }

    // The run after the tap lets the change of screen finish before a test looks at the active
    // menu or the file.
    void Next() {
        Tap(NavBar::current->btn_next);
        RunFor(1.5f);
    }

    // The game level is shown as a picture, not as text, so tests recognise it by comparing this
    // texture with the one of img_easy or img_hard. set1_value has to be an Image.
    engine::TextureRef GameLevelPicture() const {
        return dynamic_cast<engine::gui::Image*>(screen->set1_value)->image.texture;
    }
    engine::TextureRef Picture(const Control* image) const {
        return dynamic_cast<const engine::gui::Image*>(image)->image.texture;
    }
    std::string GraphicLevelText() const {
        return dynamic_cast<engine::gui::Label*>(screen->set2_value)->text();
    }

    Settings entry;
    Menu_Ayarlar* screen = nullptr;
    BaseGUIMenu* before = nullptr;
};

TEST_F(SettingsScreen, ShowsTheLevelsWithNextOnlyAndGoesBackToTheScreenBefore) {
    EXPECT_EQ(Menu::activeMenu(), screen);
    EXPECT_EQ(GameLevelPicture(), Picture(screen->img_hard)) << "a new player's level";
    // Guards the check above: if both pictures shared one texture, that check would pass for
    // either level.
    EXPECT_NE(Picture(screen->img_hard), Picture(screen->img_easy));
    EXPECT_EQ(GraphicLevelText(), "HIGH");
    EXPECT_EQ(engine::TextureQuality::limit(), 0);
    ASSERT_TRUE(NavBar::current->isVisible());
    // With back disabled, next is the only one of the bar's two buttons that leaves the screen.
    EXPECT_FALSE(NavBar::current->btn_back->enabled);
    EXPECT_TRUE(NavBar::current->btn_next->enabled);
    auto caption = [](Control* button) {
        return dynamic_cast<engine::gui::Label*>(button->FindChild("text"))->text();
    };
    EXPECT_EQ(caption(NavBar::current->btn_back), "BACK");
    EXPECT_EQ(caption(NavBar::current->btn_next), "NEXT");
    Next();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(Menu::activeMenu(), before);
    EXPECT_TRUE(before->isVisible());
}

// Runs both settings through the same steps: the entry value, one arrow to flip it, the file still
// unchanged, the other arrow to flip it back. Then both are left flipped to show that next is what
// writes them.
TEST_F(SettingsScreen, EachArrowTogglesAtOnceAndTwiceSavesTheValueOnEntry) {
    struct Toggle {
        const char* name;
        Control* arrows[2];
        // Each call also checks that the screen agrees with the setting, so asking for the value
        // tests the display too. It returns true for easy or low, the opposites of the hard and
        // HIGH a new player starts with.
        std::function<bool()> flipped;  // the setting, what it shows and what it drives
    };
    const Toggle toggles[] = {
        {"game level",
         {screen->btn_n1, screen->btn_b1},
         [this] {
             const bool easy = Settings::current->gameLevel == GameLevel::easy;
             EXPECT_EQ(GameLevelPicture(), Picture(easy ? screen->img_easy : screen->img_hard));
             return easy;
         }},
        {"graphic level",
         {screen->btn_n2, screen->btn_b2},
         [this] {
             const bool low = Settings::current->graphicLevel == GraphicLevel::low;
             EXPECT_EQ(GraphicLevelText(), low ? "LOW" : "HIGH");
             EXPECT_EQ(engine::TextureQuality::limit(), low ? 1 : 0) << "applied at once";
             return low;
         }},
    };
    for (const Toggle& toggle : toggles) {
        SCOPED_TRACE(toggle.name);
        ASSERT_FALSE(toggle.flipped());
        Tap(toggle.arrows[0]);
        EXPECT_TRUE(toggle.flipped());
        // Read from disk again, because Settings::current already holds the flipped value at this
        // point and only the file can show that nothing was written.
        const auto saved = DataFile::LoadClass<Settings>(Settings::kFileName);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->gameLevel, entry.gameLevel) << "nothing is saved yet";
        EXPECT_EQ(saved->graphicLevel, entry.graphicLevel);
        Tap(toggle.arrows[1]);
        EXPECT_FALSE(toggle.flipped()) << "the other arrow turns it back";
    }
    Next();
    auto saved = DataFile::LoadClass<Settings>(Settings::kFileName);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->gameLevel, entry.gameLevel);
    EXPECT_EQ(saved->graphicLevel, entry.graphicLevel);

    // Once more, leaving both changed: next saves them.
    Menu::current->Settings_Click();
    RunFor(1.5f);
    // The loop went from hard to easy with btn_n1; here btn_b1 makes the same change, so either
    // arrow works from the entry value.
    Tap(screen->btn_b1);
    Tap(screen->btn_n2);
    Next();
    saved = DataFile::LoadClass<Settings>(Settings::kFileName);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->gameLevel, GameLevel::easy);
    EXPECT_EQ(saved->graphicLevel, GraphicLevel::low);
    // The screen has no control for this field in the test, so it shows that saving the two levels
    // does not reset other settings.
    EXPECT_EQ(saved->show_dribblingTutorial, entry.show_dribblingTutorial) << "the rest is kept";
}

TEST_F(SettingsScreen, AFailedSaveKeepsTheValuesTellsWhyAndStillGoesBack) {
    // Blocked only after SetUp has loaded the settings, so the save made by next is what fails.
    dir.BlockWrites();
    Tap(screen->btn_n1);
    Tap(screen->btn_n2);
    Next();
    ASSERT_TRUE(Dialog::isOpen());
    const std::string message = DialogText();
    // Only the fixed start of the message is compared; the reason after the line break is merely
    // required to be non-empty.
    const std::string heading = std::string("Save Settings Error - ") +
                                engine::platform::ApplicationVersion() + " - " +
                                Menu_Ayarlar::kSupportAddress + "\n";
    EXPECT_EQ(message.substr(0, heading.size()), heading);
    EXPECT_GT(message.size(), heading.size()) << "followed by the reason";
    EXPECT_EQ(Settings::current->gameLevel, GameLevel::easy) << "kept in memory";
    EXPECT_EQ(Settings::current->graphicLevel, GraphicLevel::low);
    EXPECT_EQ(engine::TextureQuality::limit(), 1);
    // The dialog is open, yet the screen underneath has already gone back: a failed save does not
    // hold the player here.
    EXPECT_EQ(Menu::activeMenu(), before);
}

}  // namespace
}  // namespace menu_scene_test
