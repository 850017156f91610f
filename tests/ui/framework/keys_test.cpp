// The keyboard on the menus: Escape and Enter press the navigation bar's back and next, and
// answer the message dialog, whose question form has a second button.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "menu_fixture.h"

namespace menu_test {
namespace {

using engine::Key;
using engine::gui::Control;

// Puts the plain screen up and gives it a second to settle. The journal then already holds its
// start and show entries, so the tests clear it before pressing a key.
class KeysTest : public MenuTest {
  protected:
    KeysTest() {
        Menu::Show(plain, 0);
        RunFor(1);
    }

    // Down on the next frame, up on the one after.
    void Press(Key key) {
        const int64_t frame = engine::Time::frameCount() + 1;
        input.AtFrame(frame, engine::InputEvent::KeyDown(key));
        input.AtFrame(frame + 1, engine::InputEvent::KeyUp(key));
        // Three frames: key down, key up, and one more for what the key set off.
        RunFor(3 * kDt);
    }

    Control* Panel() const { return stage.FindWindow("dialog")->FindChild("panel"); }
    std::string Caption(const char* button) const {
        // The cast is unchecked, so the name must be that of a button directly under the panel.
        return static_cast<engine::gui::Button*>(Panel()->FindChild(button))->label()->text();
    }
};

TEST_F(KeysTest, EscapeAndEnterPressTheBarsButtonsOnlyWhenAClickWould) {
    struct Case {
        NavButton buttons;
        Key key;
        bool dialogOver;
        const char* heard;  // nothing when empty
    };
    // The first two cases reach the screen. The others stay silent for one reason each: no back
    // button, no next button, a key without a meaning, and a dialog lying over the bar.
    for (const Case& c : {Case{NavButton::backNext, Key::Escape, false, "plain OnBackClick"},
                          Case{NavButton::backNext, Key::Enter, false, "plain OnNextClick"},
                          Case{NavButton::next, Key::Escape, false, ""},
                          Case{NavButton::back, Key::Enter, false, ""},
                          Case{NavButton::backNext, Key::Space, false, ""},
                          Case{NavButton::backNext, Key::Enter, true, ""}}) {
        SCOPED_TRACE(testing::Message()
                     << int(c.buttons) << " " << int(c.key) << " " << c.dialogOver);
        NavBar::Show(plain, c.buttons, "Back", "Next");
        // The dialog has no callback, so Enter closing it leaves nothing in the journal.
        if (c.dialogOver) Dialog::Show("Over the bar", nullptr);
        RunFor(kDt);
        journal.clear();
        Press(c.key);
        EXPECT_EQ(journal, c.heard[0] ? Journal{c.heard} : Journal{});
        // Without this the last case's dialog would still be open for the hidden bar check below,
        // and the dialog, not the bar's state, could explain the silence.
        Dialog::Hide();
    }
    NavBar::Hide();
    journal.clear();
    Press(Key::Escape);
    EXPECT_EQ(journal, Journal{}) << "a hidden bar hears nothing";
}

TEST_F(KeysTest, TheDialogTakesEscapeAsItsCloseButtonAndEnterAsItsSecondButton) {
    struct Case {
        bool question;
        Key key;
        const char* answer;
    };
    for (const Case& c : {Case{false, Key::Escape, "closed"}, Case{false, Key::Enter, "closed"},
                          Case{true, Key::Escape, "closed"}, Case{true, Key::Enter, "chosen"}}) {
        SCOPED_TRACE(testing::Message() << c.question << " " << int(c.key));
        std::string answer;
        // Both callbacks append instead of assigning, so a double answer would show up as
        // "closedclosed" or "closedchosen" and fail.
        NotifyEvent closed = [&answer] { answer += "closed"; };
        if (c.question) {
            // The first callback goes with the first caption, on the close button, and the last
            // one with the second caption.
            Dialog::Show("Sure?", closed, "NO", "YES", [&answer] { answer += "chosen"; });
        } else {
            Dialog::Show("Saved.", closed);
        }
        RunFor(1.2f);
        Press(c.key);
        // Closing is animated, and the answer only comes at its end.
        RunFor(0.8f);
        EXPECT_FALSE(Dialog::isOpen());
        EXPECT_EQ(answer, c.answer);
    }
}

TEST_F(KeysTest, AQuestionPutsItsTwoButtonsSideBySideAndAMessageItsOneBackInTheMiddle) {
    Dialog::Show("Sure?", nullptr, "NO", "YES", nullptr);
    RunFor(1.2f);
    // The pointers are kept across the second Show below, because the dialog reuses its buttons
    // instead of building new ones.
    const Control* close = Panel()->FindChild("btn close");
    const Control* choice = Panel()->FindChild("btn choice");
    ASSERT_TRUE(choice->visible);
    EXPECT_EQ(Caption("btn close"), "NO");
    EXPECT_EQ(Caption("btn choice"), "YES");
    EXPECT_FALSE(close->worldBounds().Overlaps(choice->worldBounds()));
    const engine::gui::Rect panel = Panel()->worldBounds();
    // The gap left of the close button equals the gap right of the choice button, so the pair sits
    // evenly in the panel.
    EXPECT_NEAR(close->worldBounds().min.x - panel.min.x, panel.max.x - choice->worldBounds().max.x,
                1e-3f);

    // Shown while the question is still open, so Show has to undo the second button, the caption
    // "NO" and the shifted position by itself.
    Dialog::Show("Saved.", nullptr);
    RunFor(kDt);
    EXPECT_FALSE(choice->visible);
    EXPECT_EQ(Caption("btn close"), "OK");
    EXPECT_NEAR((close->worldBounds().min.x + close->worldBounds().max.x) / 2,
                (panel.min.x + panel.max.x) / 2, 1e-3f);
}

}  // namespace
}  // namespace menu_test
