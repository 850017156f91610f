/*
 * Sends pointer input to a stage and compares what the controls hear, in order, with an expected
 * journal. Watched controls write their events into one shared list, so the order between
 * different controls is checked as well. The first fixture covers hits, presses, clicks and modal
 * windows on two buttons; the second covers how a scroll view and the button inside it share one
 * press. Scrolling is read from the view's offset.
 */
#include <gtest/gtest.h>

#include "engine/gui/button.h"
#include "engine/gui/scroll_view.h"
#include "gui_test_support.h"

namespace engine::gui::test {
namespace {

// Two buttons of 100 by 50 with a gap between them: x = 10 hits a, x = 210 hits b, and {400, 400}
// hits neither.
class EventTest : public StageTest {
  protected:
    EventTest() {
        a = window->Add<Button>("a");
        a->size = {100, 50};
        b = window->Add<Button>("b");
        b->location = {200, 0};
        b->size = {100, 50};
        Watch(*a, journal);
        Watch(*b, journal);
    }
    Button* a;
    Button* b;
};

// Input at a new place brings a move before the press, so Tap({30, 10}) logs one. Press({20, 10})
// logs only the down, because the pointer is already there.
TEST_F(EventTest, EnterMoveDownUpClickInOrder) {
    Move({10, 10});
    Move({20, 10});
    Press({20, 10});
    Release({20, 10});
    Tap({30, 10});  // down and up within one frame still click
    EXPECT_EQ(journal, (Journal{"a enter", "a move", "a move", "a down", "a up", "a click",
                                "a move", "a down", "a up", "a click"}));
}

TEST_F(EventTest, ClickOnlyWhenPressAndReleaseHitTheSameButton) {
    Press({10, 10});
    Move({210, 10});
    Release({210, 10});
    EXPECT_EQ(journal, (Journal{"a enter", "a move", "a down", "b enter", "b move", "a up"}))
        << "the pressed button hears the release; nobody clicks";
    journal.clear();
    Press({400, 400});
    Move({210, 10});
    Release({210, 10});
    EXPECT_EQ(journal, (Journal{"b enter", "b move"}))
        << "a release without a press on the button is nothing to it";
}

TEST_F(EventTest, DisabledControlsGetNothingAndStillStopThePointer) {
    auto* behind = window->Add<Group>("behind");
    behind->size = {1280, 720};
    window->AddChild(a->RemoveFromParent());  // the buttons back on top of it
    window->AddChild(b->RemoveFromParent());
    Watch(*behind, journal);
    a->enabled = false;
    Move({10, 10});
    Tap({10, 10});
    EXPECT_EQ(journal, Journal{}) << "neither the disabled button nor what lies under it";

    window->enabled = false;
    Tap({210, 10});
    EXPECT_EQ(journal, Journal{}) << "a disabled parent disables its children";
    window->enabled = true;
    // The pointer has been at this spot since the tap above, so b logs an enter but no move.
    Press({210, 10});
    b->enabled = false;
    Release({210, 10});
    EXPECT_EQ(journal, (Journal{"b enter", "b down"}))
        << "enabled under the pointer it is entered; disabled before the release: no up, no click";
}

TEST_F(EventTest, AModalWindowTakesAllInput) {
    Window* dialog = stage.AddWindow("dialog");
    auto* ok = dialog->Add<Button>("ok");
    ok->location = {500, 300};
    ok->size = {100, 50};
    Watch(*ok, journal);
    // The dialog was added last and would lie on top anyway. Raising the other window shows that
    // being modal decides, not the stacking order.
    stage.BringToFront(window);  // even under other windows
    stage.SetModal(dialog);
    Tap({10, 10});
    Tap({510, 310});
    EXPECT_EQ(journal, (Journal{"ok enter", "ok move", "ok down", "ok up", "ok click"}));

    journal.clear();
    dialog->visible = false;  // a hidden modal window holds nothing back
    Tap({10, 10});
    EXPECT_EQ(journal, (Journal{"a enter", "a move", "a down", "a up", "a click"}));
}

// Both handlers remove the very control whose event is being delivered. Code that delivers events
// must not count on the target, or its window, still being there after a handler returns.
TEST_F(EventTest, HandlersMayTearDownWhatTheyStandOn) {
    a->onPointerDown.Add([this](const PointerEvent&) { a->RemoveFromParent(); });
    b->onClick.Add([this](const PointerEvent&) { stage.RemoveWindow(window); });
    Press({10, 10});
    Release({10, 10});
    Tap({210, 10});
    // The same tap again, now with no window left: it adds nothing to the journal.
    Tap({210, 10});
    EXPECT_EQ(journal, (Journal{"a enter", "a move", "a down", "b enter", "b move", "b down",
                                "b up", "b click"}))
        << "a control dropped while pressed hears no more; a window gone takes its input along";
    EXPECT_EQ(stage.windows().size(), 0u);
}

TEST_F(EventTest, ButtonShowsHoverAndPressedStates) {
    // The image is empty; the path alone tells the two looks apart.
    auto texture = [](const char* path) { return std::make_shared<Texture>(path, Image{}); };
    a->normal.texture = texture("normal");
    a->pressed.texture = texture("pressed");
    Move({10, 10});
    EXPECT_EQ(a->currentStyle().texture->path, "normal") << "no hover look: the normal one";
    Press({10, 10});
    EXPECT_EQ(a->currentStyle().texture->path, "pressed");
    Move({400, 400});
    EXPECT_EQ(a->currentStyle().texture->path, "normal") << "held but the pointer left";
    Release({400, 400});
}

// A view 100 high over 500 of rows, so the offset runs from 0 to 500 - 100 = 400. Inertia is off,
// which makes the offset depend on the drag alone.
class ScrollEventTest : public StageTest {
  protected:
    ScrollEventTest() {
        scroll = window->Add<ScrollView>("scroll");
        scroll->size = {200, 100};
        scroll->inertia = false;
        auto* rows = scroll->Add<Group>("rows");
        rows->size = {200, 500};
        row = rows->Add<Button>("row");
        row->size = {200, 50};
        Watch(*row, journal);
    }
    ScrollView* scroll;
    Button* row;
};

TEST_F(ScrollEventTest, DraggingScrollsInsteadOfClicking) {
    Press({100, 40});
    Move({100, 36});  // a jitter within the threshold: still a press
    EXPECT_EQ(scroll->scrollOffset(), glm::vec2(0));
    // From 40 to 10 makes 30: once the drag starts it counts from the press, so the 4 of jitter
    // are not lost.
    Move({100, 10});
    EXPECT_EQ(scroll->scrollOffset(), glm::vec2(0, 30)) << "the content follows the pointer";
    Release({100, 10});
    EXPECT_EQ(journal, (Journal{"row enter", "row move", "row down", "row move", "row move"}))
        << "no up and no click after a drag";
    EXPECT_FALSE(row->held());

    // Negative wheel steps move towards the end of the content, positive ones back to its start.
    Wheel({100, 10}, -1);
    EXPECT_EQ(scroll->scrollOffset(), glm::vec2(0, 30 + scroll->wheelStep));
    Wheel({100, 10}, -100);
    EXPECT_EQ(scroll->scrollOffset(), glm::vec2(0, 400)) << "clamped at the content's end";
    Wheel({100, 10}, 100);
    EXPECT_EQ(scroll->scrollOffset(), glm::vec2(0));
}

TEST_F(ScrollEventTest, ACapturingPressDragsAcrossOtherControlsInsteadOfScrolling) {
    // Beside the scroll view, a control that notes what passes over it while the row is held.
    auto* target = window->Add<Group>("target");
    target->location = {300, 0};
    target->size = {100, 100};
    Watch(*target, journal);
    // Without this the same movement would scroll the view, as in the test above, and the row
    // would hear no release.
    row->capturesPointer = true;
    Press({100, 40});
    Move({100, 10});
    // From here the pointer is over the target while the row is still held. The target hears each
    // move first and the row after it.
    Move({350, 40});
    Move({360, 40});
    Release({360, 40});
    EXPECT_EQ(scroll->scrollOffset(), glm::vec2(0)) << "the press is the row's own drag";
    EXPECT_EQ(journal, (Journal{"row enter", "row move", "row down", "row move", "target enter",
                                "target move", "row move", "target move", "row move", "row up"}))
        << "the row hears every move and its release; what it passes over is entered";
    journal.clear();
    Move({370, 40});
    EXPECT_EQ(journal, Journal{"target move"}) << "released, the row hears no more";
}

// The moves to {600, 600} after the release drag nothing; they only let frames pass so that the
// fling can run. Five show it going on, the next 600 give it time to stop, and a last one shows
// that the offset no longer changes.
TEST_F(ScrollEventTest, AFlingCarriesOnAndStopsAtTheEdge) {
    scroll->inertia = true;
    Press({100, 90});
    for (float y = 80; y >= 40; y -= 10) Move({100, y});
    Release({100, 40});
    const float released = scroll->scrollOffset().y;
    for (int i = 0; i < 5; ++i) Move({600, 600});
    EXPECT_GT(scroll->scrollOffset().y, released) << "inertia after the release";
    for (int i = 0; i < 600; ++i) Move({600, 600});
    EXPECT_LE(scroll->scrollOffset().y, 400.0f);
    const float settled = scroll->scrollOffset().y;
    Move({600, 600});
    EXPECT_EQ(scroll->scrollOffset().y, settled) << "and it comes to rest";
}

// A list that grows with its rows inside a scrolling page: the wheel and drags over the rows go
// to whichever of the two has something to scroll.
TEST_F(StageTest, TheWheelAndDragsGoToTheNearestScrollViewWithRoomToMove) {
    auto* page = window->Add<ScrollView>("page");
    page->size = {200, 100};
    page->inertia = false;
    auto* list = page->Add<ScrollView>("list");
    list->inertia = false;
    auto* rows = list->Add<Group>("rows");
    auto* row = rows->Add<Button>("row");
    row->size = {200, 50};
    rows->size = {200, 300};
    struct Case {
        float listHeight;  // as high as its 300 of rows, the list has nothing to scroll
        bool pageMoves;
    };
    // At height 300 the list shows all its rows and the page has 300 - 100 = 200 to scroll. At
    // height 80 the list has 300 - 80 = 220 to scroll, and the page, 100 high, has nothing.
    for (const Case& c : {Case{300, true}, Case{80, false}}) {
        SCOPED_TRACE(c.listHeight);
        list->size = {200, c.listHeight};
        // Both views are reused by the second case, so the offsets left by the first have to be
        // cleared.
        page->ScrollTo({0, 0});
        list->ScrollTo({0, 0});
        ScrollView* moves = c.pageMoves ? page : list;
        ScrollView* stays = c.pageMoves ? list : page;
        Move({100, 20});
        Wheel({100, 20}, -1);
        EXPECT_EQ(moves->scrollOffset(), glm::vec2(0, moves->wheelStep));
        Press({100, 40});
        Move({100, 30});
        Move({100, 20});
        Release({100, 20});
        // The drag from 40 to 20 adds 20 to the wheel step from before. The other view must not
        // take any part of either.
        EXPECT_EQ(moves->scrollOffset(), glm::vec2(0, moves->wheelStep + 20));
        EXPECT_EQ(stays->scrollOffset(), glm::vec2(0));
    }
}

}  // namespace
}  // namespace engine::gui::test
