/*
 * Checks where controls land on screens of different shapes and which quads are drawn for them.
 * Placement tests set a screen size, run Layout and read worldBounds, which is in virtual pixels
 * with the shorter screen side counting as 720. Drawing tests call Draw without a Layout of their
 * own and read the quads from the returned list. Several tests lay out one tree repeatedly, so a
 * result has to follow from the designed placement and the current screen, not from the previous
 * layout.
 */
#include <gtest/gtest.h>

#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/layout_loader.h"
#include "engine/gui/scroll_view.h"
#include "gui_test_support.h"

namespace engine::gui::test {
namespace {

// One layout designed at 1280x720, placed on a landscape and a portrait screen.
struct AnchorCase {
    const char* what;
    Anchors anchors;
    bool centerHorizontal, centerVertical;
    // Given for the 1280x720 design; the margins that anchors keep are derived from these.
    glm::vec2 location, size;
    glm::vec4 landscape, portrait;  // x, y, width, height after layout
};

class AnchorTest : public StageTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, OneLayoutServesBothOrientations) {
    const AnchorCase& c = GetParam();
    auto* control = window->Add<Group>("c");
    control->anchors = c.anchors;
    control->centerHorizontal = c.centerHorizontal;
    control->centerVertical = c.centerVertical;
    control->location = c.location;
    control->size = c.size;
    // The last screen has two window pixels per virtual pixel, so its virtual size is again
    // 720x1280 and the portrait numbers hold unchanged. The control is not reset between screens.
    for (auto [screen, expected] : {std::pair{glm::ivec2(1280, 720), c.landscape},
                                    std::pair{glm::ivec2(720, 1280), c.portrait},
                                    std::pair{glm::ivec2(1440, 2560), c.portrait}}) {
        stage.SetScreenSize(screen);
        stage.Layout();
        const Rect bounds = control->worldBounds();
        EXPECT_EQ(glm::vec4(bounds.min, bounds.size()), expected)
            << c.what << " on " << screen.x << "x" << screen.y;
    }
}

// The flags run left, right, top, bottom.
constexpr Anchors kTopLeft{true, false, true, false};
constexpr Anchors kBottomRight{false, true, false, true};
constexpr Anchors kTopBar{true, true, true, false};
constexpr Anchors kNone{false, false, false, false};

// Bottom right: the design leaves 1280 - 1160 - 100 = 20 at the right and 720 - 660 - 40 = 20
// below, so on 720x1280 the corner lands at 720 - 20 - 100 = 600 and 1280 - 20 - 40 = 1220.
// Without anchors, the design centre (640, 360) has no offset from the screen centre, which gives
// 360 - 200 = 160 and 640 - 200 = 440. Centring overrides the location on its axis: (1280 - 300) /
// 2 = 490, although the location says 0.
INSTANTIATE_TEST_SUITE_P(Anchors, AnchorTest,
                         ::testing::Values(AnchorCase{"top left stays",
                                                      kTopLeft,
                                                      false,
                                                      false,
                                                      {20, 30},
                                                      {100, 40},
                                                      {20, 30, 100, 40},
                                                      {20, 30, 100, 40}},
                                           AnchorCase{"bottom right keeps its margins",
                                                      kBottomRight,
                                                      false,
                                                      false,
                                                      {1160, 660},
                                                      {100, 40},
                                                      {1160, 660, 100, 40},
                                                      {600, 1220, 100, 40}},
                                           AnchorCase{"a top bar stretches across",
                                                      kTopBar,
                                                      false,
                                                      false,
                                                      {0, 0},
                                                      {1280, 64},
                                                      {0, 0, 1280, 64},
                                                      {0, 0, 720, 64}},
                                           AnchorCase{"all sides stretch both ways",
                                                      Anchors::All(),
                                                      false,
                                                      false,
                                                      {10, 10},
                                                      {1260, 700},
                                                      {10, 10, 1260, 700},
                                                      {10, 10, 700, 1260}},
                                           AnchorCase{"no anchors keep the centre offset",
                                                      kNone,
                                                      false,
                                                      false,
                                                      {440, 160},
                                                      {400, 400},
                                                      {440, 160, 400, 400},
                                                      {160, 440, 400, 400}},
                                           AnchorCase{"centred on both axes",
                                                      kTopLeft,
                                                      true,
                                                      true,
                                                      {0, 0},
                                                      {300, 100},
                                                      {490, 310, 300, 100},
                                                      {210, 590, 300, 100}},
                                           AnchorCase{"centred across, anchored at the top",
                                                      kTopLeft,
                                                      true,
                                                      false,
                                                      {0, 24},
                                                      {600, 48},
                                                      {340, 24, 600, 48},
                                                      {60, 24, 600, 48}}));

TEST_F(StageTest, TheShorterSideMatchesTheReference) {
    stage.SetScreenSize({1080, 2400});
    // 1080 / 720 = 1.5, and 2400 / 1.5 = 1600 for the longer side.
    EXPECT_FLOAT_EQ(stage.pixelScale(), 1.5f);
    EXPECT_EQ(stage.virtualSize(), glm::vec2(720, 1600));
    // A zero size would give a scale of zero, so the last usable size stays in force.
    stage.SetScreenSize({0, 0});  // a minimised window changes nothing
    EXPECT_EQ(stage.virtualSize(), glm::vec2(720, 1600));
}

TEST_F(StageTest, AWindowTooWideForTheScreenIsLaidOutWiderAndShrunkToFit) {
    // The window needs 1200 virtual pixels across; the 0 sets no demand on its height.
    window->fitSize = {1200, 0};
    auto* right = window->Add<Group>("right");
    right->anchors = {false, true, true, false};
    right->location = {960, 20};
    right->size = {300, 64};
    // A Group without handlers is passed over by HitTest, so the pointer check at the end of the
    // loop needs this one.
    right->onClick.Add([](const PointerEvent&) {});
    struct Case {
        glm::ivec2 screen;
        float scale;
        glm::vec4 bounds;  // x, y, width, height after layout
    };
    // 1024x768 is 960x720 virtual, so the scale is 960 / 1200 = 0.8. The window is laid out 1200
    // wide, where the right margin of 20 puts the panel at 1200 - 20 - 300 = 880, and 880 * 0.8 =
    // 704 on the stage. The first screen has room to spare, yet its scale stays at 1: a window is
    // shrunk to fit, not enlarged.
    for (const Case& c :
         {Case{{1280, 720}, 1, {960, 20, 300, 64}}, Case{{1024, 768}, 0.8f, {704, 16, 240, 51.2f}},
          Case{{720, 1280}, 0.6f, {528, 12, 180, 38.4f}}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        stage.SetScreenSize(c.screen);
        stage.Layout();
        EXPECT_FLOAT_EQ(window->FitScale(stage.virtualSize()), c.scale);
        const Rect bounds = right->worldBounds();
        const glm::vec4 got(bounds.min, bounds.size());
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.bounds[i], 1e-3f) << i;
        // It keeps its distance to the right edge, and the pointer finds it where it is drawn.
        EXPECT_NEAR(stage.virtualSize().x - bounds.max.x, 20 * c.scale, 1e-3f);
        EXPECT_EQ(stage.HitTest((bounds.min + bounds.max) * 0.5f), right);
    }
}

// A top bar too wide for a portrait screen: there its right panel drops to a second row and
// the window needs less width, so it shrinks less.
constexpr const char* kWideHud = R"({
  "kind": "window", "name": "hud", "rect": [0, 0, 1280, 720], "anchors": "all",
  "fitSize": [1200, 0], "portrait": {"fitSize": [800, 0]},
  "children": [
    {"kind": "group", "name": "right", "rect": [960, 20, 300, 64], "anchors": "right top",
     "portrait": {"rect": [960, 120, 300, 64]}},
    {"kind": "group", "name": "banner", "rect": [320, 150, 640, 200], "anchors": "top",
     "center": "horizontal", "portrait": {"rect": [320, 330, 640, 200]}},
    {"kind": "group", "name": "left", "rect": [20, 20, 64, 64]}
  ]})";

// Null means that the text failed to parse or that its root is no window; in the second case the
// printed error may be empty. EXPECT does not stop the test, so callers assert on the result
// before using it.
std::shared_ptr<Window> ParseWindow(const char* json) {
    std::string error;
    auto window = std::dynamic_pointer_cast<Window>(ParseLayout(json, "ui/top_bar", &error));
    EXPECT_NE(window, nullptr) << error;
    return window;
}

TEST_F(StageTest, APortraitPlacementIsTakenOnATallScreenAndLeftOnAWideOne) {
    std::shared_ptr<Window> hud = ParseWindow(kWideHud);
    ASSERT_NE(hud, nullptr);
    stage.AddWindow(hud);
    // Plain pointers into the tree, which the local hud keeps alive for the whole test.
    Control* right = hud->FindChild("right");
    Control* banner = hud->FindChild("banner");
    Control* left = hud->FindChild("left");
    const auto bounds = [](const Control* c) {
        const Rect b = c->worldBounds();
        return glm::vec4(b.min, b.size());
    };
    struct Case {
        glm::ivec2 screen;
        glm::vec4 right, banner, left;  // x, y, width, height after layout
    };
    // Portrait: 720 wide for a window that needs 800, scale 0.9.
    for (const Case& c :
         {Case{{1280, 720}, {960, 20, 300, 64}, {320, 150, 640, 200}, {20, 20, 64, 64}},
          Case{{720, 1280}, {432, 108, 270, 57.6f}, {72, 297, 576, 180}, {18, 18, 57.6f, 57.6f}},
          Case{{1280, 720}, {960, 20, 300, 64}, {320, 150, 640, 200}, {20, 20, 64, 64}}}) {
        // On the tall screen the window is laid out 800 wide and scaled by 720 / 800 = 0.9. The
        // right panel gets x (800 - 20 - 300) * 0.9 = 432 and y 120 * 0.9 = 108, and the centred
        // banner x (800 - 640) / 2 * 0.9 = 72. The left group has no portrait placement and keeps
        // its own (20, 20), scaled to 18. The wide screen comes round again to show that the
        // portrait values do not stick.
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        stage.SetScreenSize(c.screen);
        stage.Layout();
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(bounds(right)[i], c.right[i], 1e-3f) << i;
            EXPECT_NEAR(bounds(banner)[i], c.banner[i], 1e-3f) << i;
            EXPECT_NEAR(bounds(left)[i], c.left[i], 1e-3f) << i;
        }
    }
}

TEST_F(StageTest, MovesMadeInOneShapeAreKeptForItAcrossTurns) {
    std::shared_ptr<Window> hud = ParseWindow(kWideHud);
    ASSERT_NE(hud, nullptr);
    stage.AddWindow(hud);
    Control* right = hud->FindChild("right");
    stage.SetScreenSize({720, 1280});
    stage.Layout();
    // Layout has swapped the portrait rectangle into location itself, so code reads and writes the
    // placement of the current shape there.
    EXPECT_EQ(right->location, glm::vec2(960, 120));
    right->location.y = 140;  // code moving it while the screen is tall
    // A control made while the screen is tall, from a copy of one designed for both shapes.
    std::shared_ptr<Control> copy = right->Clone();
    copy->name = "copy";
    hud->AddChild(copy);
    // Adding the copy to the window leaves the moved location alone.
    EXPECT_EQ(copy->location, glm::vec2(960, 140));

    stage.SetScreenSize({1280, 720});
    stage.Layout();
    EXPECT_EQ(right->location, glm::vec2(960, 20));
    // The copy was made on a tall screen, so it can land here only if Clone also carries the wide
    // placement that was not in use.
    EXPECT_EQ(copy->location, glm::vec2(960, 20));
    stage.SetScreenSize({720, 1280});
    stage.Layout();
    // The moved value comes back, not the 120 from the JSON.
    EXPECT_EQ(right->location, glm::vec2(960, 140));
    EXPECT_EQ(copy->location, glm::vec2(960, 140));
}

// A screen fills its controls before its first layout: they must already sit for the shape.
TEST_F(StageTest, AHiddenWindowTurnsWithTheScreen) {
    std::shared_ptr<Window> hud = ParseWindow(kWideHud);
    ASSERT_NE(hud, nullptr);
    stage.AddWindow(hud);
    // Hidden before its first layout, so the placement must switch although nothing of the window
    // is shown.
    hud->visible = false;
    Control* right = hud->FindChild("right");
    for (const glm::ivec2 screen : {glm::ivec2(720, 1280), glm::ivec2(1280, 720)}) {
        stage.SetScreenSize(screen);
        stage.Layout();
        // location stays in design units, so it reads 120 here even though the fit scale of 0.9
        // would put the panel at 108 on the stage.
        EXPECT_EQ(right->location.y, screen.y > screen.x ? 120 : 20);
    }
}

TEST_F(StageTest, FindsByNameDirectlyAndThroughTheTree) {
    auto* panel = window->Add<Group>("panel");
    auto* inner = panel->Add<Group>("inner");
    auto* title = inner->Add<Label>("title");
    auto* second = window->Add<Label>("title");
    EXPECT_EQ(window->FindChild("panel"), panel);
    // The other title sits two levels further down, out of reach of FindChild.
    EXPECT_EQ(window->FindChild("title"), second) << "children only";
    // The panel was added before the second title, so its subtree is searched first and the deeper
    // label wins.
    EXPECT_EQ(window->Find("title"), title) << "depth first, in child order";
    EXPECT_EQ(window->Find<Label>("inner"), nullptr) << "wrong kind";
    EXPECT_EQ(window->Find("missing"), nullptr);
    // The stage matches the windows themselves as well as the controls inside them.
    EXPECT_EQ(stage.Find("main"), window);
    EXPECT_EQ(stage.Find("inner"), inner);
}

TEST_F(StageTest, ColourAndAlphaMultiplyDownAndHiddenDrawsNothing) {
    window->alpha = 0.5f;
    auto* panel = window->Add<Image>("panel");
    panel->size = {100, 100};
    panel->color = {1, 0, 0, 0.8f};
    auto* child = panel->Add<Image>("child");
    child->size = {10, 10};
    child->color = {0.5f, 1, 1, 1};
    child->alpha = 0.5f;
    auto* hidden = panel->Add<Image>("hidden");
    hidden->size = {10, 10};
    hidden->visible = false;

    const DrawList& list = stage.Draw();
    ASSERT_EQ(list.quads().size(), 2u) << "the hidden image is absent";
    // Alpha is the window's 0.5 times the colour's 0.8. The parent's quad comes before its
    // child's.
    EXPECT_EQ(list.quads()[0].color, glm::vec4(1, 0, 0, 0.4f));
    // The child is tinted by the panel's red: 0.5 * 1, 1 * 0 and 1 * 0. Its alpha is the inherited
    // 0.4 times its own 0.5.
    EXPECT_EQ(list.quads()[1].color, glm::vec4(0.5f, 0, 0, 0.2f));
    panel->alpha = 0;
    EXPECT_TRUE(stage.Draw().quads().empty()) << "a fully faded subtree is skipped";
}

TEST_F(StageTest, NineSliceKeepsTheCornersAndStretchesTheMiddle) {
    auto* panel = window->Add<Image>("panel");
    panel->size = {200, 100};
    // The name Image alone means the gui control here, so the pixel image is written with its
    // namespace. It carries a size but no pixel data; the size is what the texture coordinates are
    // worked out from.
    panel->image.texture = std::make_shared<Texture>("p", engine::Image{64, 64, {}});
    panel->image.border = glm::vec4(16);
    const DrawList& list = stage.Draw();
    ASSERT_EQ(list.quads().size(), 9u);
    // Slices come row by row from the top left, so index 4 of 9 is the centre.
    const DrawQuad& middle = list.quads()[4];
    EXPECT_EQ(middle.corners[0], glm::vec2(16, 16));
    EXPECT_EQ(middle.corners[2], glm::vec2(184, 84));
    // The border of 16 is a quarter of the 64 pixel texture, while on the panel it stays 16 wide
    // whatever the panel's size.
    EXPECT_EQ(middle.uvMin, glm::vec2(0.25f));
    EXPECT_EQ(middle.uvMax, glm::vec2(0.75f));
    // Two borders of 16 need 32, so at a width of 20 they get 10 each. The middle column is then
    // empty and yields no quad, which moves the top right slice to index 1.
    panel->size = {20, 100};  // narrower than both borders: they share the width
    EXPECT_EQ(stage.Draw().quads()[1].corners[0], glm::vec2(10, 0))
        << "top right, after the empty middle";
}

// Ten rows of height 32 set 40 apart in a viewport 100 tall. The last one ends at 9 * 40 + 32 =
// 392, so the scroll offset can reach 392 - 100 = 292.
class ScrollLayoutTest : public StageTest {
  protected:
    ScrollLayoutTest() {
        scroll = window->Add<ScrollView>("scroll");
        scroll->location = {100, 50};
        scroll->size = {200, 100};
        for (int i = 0; i < 10; ++i) {
            auto* row = scroll->Add<Image>("row");
            row->location = {0, 40.0f * float(i)};
            row->size = {200, 32};
        }
    }
    ScrollView* scroll;
};

TEST_F(ScrollLayoutTest, OffsetStaysWithinTheContent) {
    // The content size is read after a layout has measured the rows.
    stage.Layout();
    EXPECT_EQ(scroll->contentSize(), glm::vec2(200, 392));
    scroll->ScrollTo({50, 1000});
    EXPECT_EQ(scroll->scrollOffset(), glm::vec2(0, 292)) << "vertical only, to the last row";
    scroll->ScrollTo({0, -5});
    EXPECT_EQ(scroll->scrollOffset(), glm::vec2(0));
    scroll->ScrollTo({0, 292});
    // Hidden rows do not count towards the content. Row 4 is now the last and ends at 4 * 40 + 32
    // = 192, which leaves a largest offset of 92. Layout pulls the offset back by itself, with no
    // ScrollTo call.
    for (int i = 5; i < 10; ++i) scroll->children()[size_t(i)]->visible = false;
    stage.Layout();
    EXPECT_EQ(scroll->scrollOffset(), glm::vec2(0, 92)) << "the content shrank under it";
}

TEST_F(ScrollLayoutTest, RowsOutsideTheViewportAreCulledAndTheRestClipped) {
    scroll->ScrollTo({0, 60});
    const DrawList& list = stage.Draw();
    // Visible band 60..160 of the content: rows 1 (40..72) to 3 (120..152).
    ASSERT_EQ(list.quads().size(), 3u);
    // The first row starts at y 30, above the viewport's top edge at 50: quads keep their full
    // shape, and the clip rectangle checked below marks what may show. Row 4 starts at 160,
    // exactly where the visible band ends, and gets no quad.
    EXPECT_EQ(list.quads()[0].corners[0], glm::vec2(100, 50 + 40 - 60));
    for (const DrawQuad& q : list.quads()) {
        EXPECT_EQ(q.clip, (Rect{{100, 50}, {300, 150}}));
    }
}

}  // namespace
}  // namespace engine::gui::test
