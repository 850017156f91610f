/*
 * Checks the layers that lie over the screens: the message dialog, the loading overlay and the
 * cover between scenes. Each is shown by a static call, runs its animation over the following
 * frames and then calls back. The fixture counts those callbacks, and a button as large as the
 * stage counts the clicks that get through to the screen below. The last test runs no frames; it
 * loads the real layouts on a stage of its own and compares where controls end up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout_loader.h"
#include "engine/gui/stage.h"
#include "menu_fixture.h"

namespace menu_test {
namespace {

using engine::gui::Control;

class OverlayTest : public MenuTest {
  protected:
    OverlayTest() {
        Menu::Show(plain, 0);
        // The screen must be up before the button is added to it; on a hidden screen the button
        // would get no clicks, and a count of 0 would prove nothing.
        RunFor(1);
        behind = plain->control()->Add<engine::gui::Button>("behind");
        behind->size = {1280, 720};
        behind->onClick.Add([this](const engine::gui::PointerEvent&) { ++behindClicks; });
    }

    Control* DialogWindow() const { return stage.FindWindow("dialog"); }
    Control* Panel() const { return DialogWindow()->FindChild("panel"); }
    Control* LoadingWindow() const { return stage.FindWindow("loading"); }

    engine::gui::Button* behind = nullptr;
    int behindClicks = 0;
    int calls = 0;
    NotifyEvent count = [this] { ++calls; };
};

TEST_F(OverlayTest, DialogOpensOverADimmedBackdropAndTakesAllInput) {
    Dialog::Show("Saved!", count);
    // The dialog takes the input within Show itself, before a frame has run.
    EXPECT_EQ(stage.modal(), DialogWindow());
    EXPECT_EQ(static_cast<engine::gui::Label*>(Panel()->Find("msg"))->text(), "Saved!");
    RunFor(1.1f);
    EXPECT_EQ(DialogWindow()->alpha, 1);
    EXPECT_FLOAT_EQ(DialogWindow()->FindChild("dim")->alpha, 0.8f);
    EXPECT_EQ(Panel()->alpha, 1);
    EXPECT_EQ(Panel()->scale, glm::vec2(1));

    Tap(behind);
    // A click on the backdrop does not close the dialog.
    Tap(DialogWindow()->FindChild("dim"));
    EXPECT_EQ(behindClicks, 0);
    EXPECT_TRUE(Dialog::isOpen());
    EXPECT_EQ(calls, 0);
}

TEST_F(OverlayTest, TheCloseButtonCallsBackAfterTheScaleSteps) {
    for (const bool withCallback : {false, true}) {
        Dialog::Show("x", withCallback ? count : nullptr);
        RunFor(1.2f);
        Tap(Panel()->FindChild("btn close"));
        EXPECT_TRUE(Dialog::isOpen()) << "still scaling";
        RunFor(0.7f);
        EXPECT_FALSE(Dialog::isOpen());
        EXPECT_EQ(stage.modal(), nullptr);
        // The counter is not reset between the rounds; the first one adds nothing, so 1 is right
        // for the second.
        EXPECT_EQ(calls, withCallback ? 1 : 0);
    }
    // With the dialog closed, the same tap that it would have swallowed reaches the screen again.
    Tap(behind);
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(OverlayTest, DialogHideForgetsTheCallbackAndANewShowReplacesIt) {
    int first = 0;
    Dialog::Show("a", [&first] { ++first; });
    Dialog::Show("b", count);
    RunFor(1.2f);
    // Closes and calls back within the call, with no animation to wait for.
    Dialog::DoClose();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(calls, 1);
    Dialog::Show("c", count);
    Dialog::Hide();
    // Long enough for a late callback to show up, had Hide kept one.
    RunFor(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Dialog::isOpen());
}

TEST_F(OverlayTest, TimedLoadingFadesInWaitsCallsBackAndMayClose) {
    struct Case {
        float time;
        bool afterClose;
    };
    for (const Case c : {Case{0.25f, true}, Case{0.5f, false}}) {
        calls = 0;
        Loading::Show("Loading...", c.time, count, c.afterClose);
        EXPECT_EQ(stage.modal(), LoadingWindow());
        RunFor(0.98f);
        EXPECT_EQ(calls, 0) << "fading in: 0 to 0.8 at 0.8 per second";
        // The fade in takes 0.8 / 0.8 = 1 s and the wait follows it. With 0.5 s the call is due at
        // 1.5 s: not yet at 1.48 s, done at 1.54 s.
        RunFor(c.time);
        EXPECT_EQ(calls, 0);
        RunFor(0.06f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Loading::isOpen(), !c.afterClose);
        // The second case leaves the overlay open. Hiding it here also shows that Hide may follow
        // a close that has already happened.
        Loading::Hide();
        EXPECT_EQ(stage.modal(), nullptr);
    }
}

TEST_F(OverlayTest, LoadingClosedEarlyStillCallsBackAndSpinsOnlyWhileShown) {
    Loading::Show("Signing in...", 0.2f, count, false);
    Control* spinner = LoadingWindow()->Find("img_loading");
    RunFor(0.5f);
    // The spinner turns by 100 per second, so about 50 after half a second; the margin covers a
    // frame more or less.
    EXPECT_NEAR(spinner->rotation, 50, 3);
    Tap(behind);
    EXPECT_EQ(behindClicks, 0);
    Loading::Hide();
    RunFor(1);
    // Hiding takes the overlay away but not its pending callback, which was due after 1.2 s.
    // Dialog::Hide does the opposite and drops it.
    EXPECT_EQ(calls, 1);
    const float stopped = spinner->rotation;
    RunFor(0.2f);
    EXPECT_EQ(spinner->rotation, stopped);

    // Without a time there is no fade: label and backdrop have their full alpha at once, and the
    // spinner starts again from 0.
    Loading::Show("Busy");
    EXPECT_EQ(spinner->rotation, 0);
    EXPECT_EQ(LoadingWindow()->FindChild("label")->alpha, 1);
    EXPECT_FLOAT_EQ(LoadingWindow()->FindChild("dim")->alpha, 0.8f);
}

TEST_F(OverlayTest, ScenePassCallsBackUnderFullCoverThenFadesAway) {
    Control* cover = ScenePass::current->control();
    // Lies outside the range of alpha, so a negative value means that the callback has not run
    // yet.
    float alphaAtCall = -1;
    ScenePass::Show([&] { alphaAtCall = cover->alpha; });
    RunFor(0.5f);
    EXPECT_TRUE(cover->visible);
    EXPECT_LT(alphaAtCall, 0);
    RunFor(0.6f);
    EXPECT_EQ(alphaAtCall, 1);
    RunFor(1.1f);
    EXPECT_FALSE(cover->visible);

    // A missing callback does not stop the cover from going through and fading away.
    ScenePass::Show(nullptr);
    RunFor(2.2f);
    EXPECT_FALSE(cover->visible);
}

void CollectButtons(const Control& control, std::vector<const Control*>& out) {
    // A hidden control takes its whole subtree out, even children that are marked visible
    // themselves.
    if (!control.visible) return;
    if (dynamic_cast<const engine::gui::Button*>(&control)) out.push_back(&control);
    for (const auto& child : control.children()) CollectButtons(*child, out);
}

// Opening a career on the home screen brings the loading overlay up over it and the frame.
TEST(LoadingLayout, ItsSpinnerAndTextLeaveEveryButtonBelowInSight) {
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(720, 1280)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        engine::gui::Stage stage;
        // The list holds plain pointers into the windows kept by below. Both are made anew for
        // each screen size, so no button from the other shape is compared.
        std::vector<const Control*> buttons;
        std::vector<std::shared_ptr<engine::gui::Window>> below;
        for (const char* layout : {"ui/menu_frame", "ui/menu_ana"}) {
            below.push_back(engine::gui::LoadWindowLayout(layout));
            ASSERT_NE(below.back(), nullptr) << layout;
            stage.AddWindow(below.back());
        }
        const auto loading = engine::gui::LoadWindowLayout("ui/loading");
        ASSERT_NE(loading, nullptr);
        stage.AddWindow(loading);
        stage.SetScreenSize(screen);
        // The bounds are read only after this, since positions depend on the screen size just set.
        stage.Layout();
        for (const auto& window : below) CollectButtons(*window, buttons);
        // With no buttons found, the loops below would compare nothing and the test would pass.
        ASSERT_FALSE(buttons.empty());
        for (const char* part : {"img_loading", "text"}) {
            const Control* shown = loading->Find(part);
            ASSERT_NE(shown, nullptr) << part;
            for (const Control* button : buttons) {
                EXPECT_FALSE(shown->worldBounds().Overlaps(button->worldBounds()))
                    << part << " over " << button->name;
            }
        }
    }
}

}  // namespace
}  // namespace menu_test
