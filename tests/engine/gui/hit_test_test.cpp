/*
 * Asks the stage which control lies under a point, for a transformed button, for overlapping
 * controls in two windows and for the content of a scroll view. The tests build controls in the
 * fixture's window, run Layout and then query HitTest directly, so no pointer frame or event is
 * involved. Moving or scrolling a control is followed by another Layout, while changes to handlers
 * and visibility are queried straight away.
 */
#include <gtest/gtest.h>

#include "engine/gui/button.h"
#include "engine/gui/scroll_view.h"
#include "gui_test_support.h"

namespace engine::gui::test {
namespace {

// A 100x40 button at (200, 100), transformed, probed at stage points.
struct HitCase {
    const char* what;
    glm::vec2 scale;
    float rotation;
    glm::vec2 pivot;
    glm::vec2 point;
    bool hit;
};

class HitTest : public StageTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, FollowsTheFullTransform) {
    const HitCase& c = GetParam();
    auto* button = window->Add<Button>("b");
    button->location = {200, 100};
    button->size = {100, 40};
    button->scale = c.scale;
    // Degrees, not radians. Turned by 90 about the top-left corner (200, 100), the probe (180,
    // 190) is offset by (-20, 90), which turns back to (90, 20) inside the 100x40 button.
    button->rotation = c.rotation;
    // A fraction of the size: {0.5, 0.5} puts the fixed point at (250, 120).
    button->pivot = c.pivot;
    stage.Layout();
    // A miss accepts any answer but the button, nullptr included.
    EXPECT_EQ(stage.HitTest(c.point) == button, c.hit) << c.what;
}

// The last case probes the very point the button shrinks onto. A zero scale has no inverse, so
// that point must count as a miss.
INSTANTIATE_TEST_SUITE_P(
    Transforms, HitTest,
    ::testing::Values(
        HitCase{"inside, plain", {1, 1}, 0, {0.5f, 0.5f}, {205, 105}, true},
        HitCase{"left of it, plain", {1, 1}, 0, {0.5f, 0.5f}, {195, 120}, false},
        // Doubled about the centre (250, 120): spans 150..350 by 80..160.
        HitCase{"doubled, outside the plain rect", {2, 2}, 0, {0.5f, 0.5f}, {160, 85}, true},
        HitCase{"doubled, past the scaled edge", {2, 2}, 0, {0.5f, 0.5f}, {145, 120}, false},
        // Doubled about the top-left corner: spans 200..400 by 100..180.
        HitCase{"doubled from the corner", {2, 2}, 0, {0, 0}, {390, 170}, true},
        HitCase{"doubled from the corner, not before it", {2, 2}, 0, {0, 0}, {160, 85}, false},
        // A quarter turn about the centre: 40 wide, 100 tall around (250, 120).
        HitCase{"turned, above the plain rect", {1, 1}, 90, {0.5f, 0.5f}, {250, 75}, true},
        HitCase{"turned, where the plain end was", {1, 1}, 90, {0.5f, 0.5f}, {295, 120}, false},
        // A quarter turn (clockwise on screen) about the top-left: spans 160..200 by 100..200.
        HitCase{"turned about the corner", {1, 1}, 90, {0, 0}, {180, 190}, true},
        HitCase{"turned about the corner, not after it", {1, 1}, 90, {0, 0}, {220, 110}, false},
        HitCase{"collapsed to nothing", {0, 0}, 0, {0.5f, 0.5f}, {250, 120}, false}));

TEST_F(StageTest, HitTestFindsTheTopmostListenerAndPassesThroughTheRest) {
    auto* lower = window->Add<Button>("lower");
    lower->size = {300, 300};
    auto* row = lower->Add<Group>("row");
    row->size = {200, 50};
    row->onClick.Add([](const PointerEvent&) {});
    auto* text = row->Add<Group>("text");  // listens to nothing: clicks go through to the row
    text->size = {100, 50};
    auto* top = stage.AddWindow("top");
    auto* cover = top->Add<Group>("cover");
    cover->size = {50, 50};
    cover->location = {250, 250};
    stage.Layout();

    // The point lies in text, row and lower alike. Text has no handlers, so its parent row is the
    // answer.
    EXPECT_EQ(stage.HitTest({10, 10}), row);
    EXPECT_EQ(stage.HitTest({150, 100}), lower);
    EXPECT_EQ(stage.HitTest({260, 260}), lower) << "a control without listeners is no wall";
    // No Layout follows: the next query must already see the new handler, and likewise the hidden
    // row below.
    cover->onPointerDown.Add([](const PointerEvent&) {});
    EXPECT_EQ(stage.HitTest({260, 260}), cover) << "later windows are on top";
    row->visible = false;
    EXPECT_EQ(stage.HitTest({10, 10}), lower) << "hidden controls are never hit";
}

TEST_F(StageTest, ScrolledContentIsHitOnlyInsideTheViewport) {
    auto* scroll = window->Add<ScrollView>("scroll");
    scroll->location = {100, 100};
    scroll->size = {200, 100};
    auto* rows = scroll->Add<Group>("rows");
    rows->size = {200, 400};
    auto* deep = rows->Add<Button>("deep");
    deep->location = {0, 150};
    deep->size = {200, 40};
    stage.Layout();
    // The button sits at y 250 to 290 on the stage, but the viewport ends at 200.
    EXPECT_EQ(stage.HitTest({150, 260}), nullptr) << "clipped away below the viewport";
    EXPECT_EQ(stage.HitTest({150, 190}), scroll) << "what shows there is the viewport";

    scroll->ScrollTo({0, 100});
    stage.Layout();
    // Scrolling by 100 moves the button up to y 150 to 190.
    EXPECT_EQ(stage.HitTest({150, 160}), deep) << "scrolled into view";
    EXPECT_EQ(stage.HitTest({150, 260}), nullptr);
}

}  // namespace
}  // namespace engine::gui::test
