/*
 * Draws real frames on an offscreen GL context and reads the pixels back, to check how the GUI
 * lands on top of a camera's picture. The fixture joins window, renderer, GUI overlay, scripted
 * input and loop; a test adds controls to the screen, calls Frame and samples points of the
 * returned picture. The last tests also count drawn frames, to check when a picture is kept
 * instead of drawn again. Where no context can be made the tests are skipped.
 */
#include <gtest/gtest.h>

#include "engine/gui/fonts.h"
#include "engine/gui/gui_renderer.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/stage.h"
#include "engine/gui/stage_updater.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_target.h"
#include "engine/render/texture_quality.h"
#include "engine/scripted_input.h"
#include "engine/time.h"

namespace engine::gui::test {
namespace {

using engine::test::AddBox;
using engine::test::AddCamera;
using engine::test::Bytes;
using engine::test::kClear;
using engine::test::Near;
using engine::test::Pixel;

// The window and the stage both get this size, so a control's location can be used directly as a
// pixel position.
constexpr glm::ivec2 kScreen{320, 180};

// The GUI over a camera's picture on an offscreen context, one window pixel per virtual pixel.
class GuiPixelTest : public ::testing::Test {
  protected:
    // The window comes first because the renderer is built on it. GTEST_SKIP returns from here,
    // leaving the other pointers null, and the test body is then not run.
    void SetUp() override {
        std::string error;
        window = engine::Window::Open({"gui test", kScreen, true}, error);
        if (!window) GTEST_SKIP() << "no GL context can be made here: " << error;
        renderer = std::make_unique<Renderer>(*window);
        gui = std::make_unique<GuiRenderer>(stage);
        renderer->AddOverlay(gui.get());
        LoopSettings settings;
        settings.fixedFrameDelta = 0.02;
        loop = std::make_unique<AppLoop>(settings);
        loop->SetRenderer(renderer.get());
        loop->SetInput(&input);
        screen = stage.AddWindow("screen");
        // Only registers and requests the scene; the builder runs once the loop loads it. A test
        // can therefore still replace it before its first Frame.
        Scenes::Register("gui test", [this](Scene& scene) {
            AddCamera(scene);
            scene.CreateObject("gui")->AddComponent<StageUpdater>(stage);
        });
        Scenes::Load("gui test");
    }

    // Runs one whole loop frame, so input, scene loading and drawing take their usual path, and
    // checks for GL errors before reading the picture.
    engine::Image Frame() {
        loop->RunFrame();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return renderer->ReadScreen();
    }

    // Image without a prefix is the GUI control here, while engine::Image is a block of pixels.
    // The screen keeps the panel; the returned pointer is only for changing it.
    Image* AddPanel(glm::vec2 at, glm::vec2 size, glm::vec4 color) {
        auto* panel = screen->Add<Image>("panel");
        panel->location = at;
        panel->size = size;
        panel->color = color;
        return panel;
    }

    // Input and stage are declared before the renderer, overlay and loop that are handed
    // references or pointers to them, so they are destroyed after those.
    ScriptedInput input{kScreen};
    Stage stage{glm::vec2(kScreen)};
    Window* screen = nullptr;
    engine::test::KeepScreenSize keepScreenSize;
    // Window first: destroyed last.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<GuiRenderer> gui;
    // Declared last and so destroyed first, while the renderer and the input it was given still
    // exist.
    std::unique_ptr<AppLoop> loop;
};

TEST_F(GuiPixelTest, FadedControlsBlendOverThePictureAndHiddenOnesAreAbsent) {
    const glm::vec4 red{1, 0, 0, 1};
    AddPanel({20, 20}, {60, 60}, red);
    Image* faded = AddPanel({100, 20}, {60, 60}, red);
    faded->alpha = 0.5f;
    Image* hidden = AddPanel({180, 20}, {60, 60}, red);
    hidden->visible = false;
    Image* invisible = AddPanel({260, 20}, {60, 60}, red);
    // Transparent through its colour, where the panel before it is switched off by its flag;
    // neither may leave a trace.
    invisible->color.a = 0;

    const engine::Image shot = Frame();
    const glm::ivec4 clear = Bytes(kClear);
    EXPECT_TRUE(Near(Pixel(shot, 50, 50), Bytes(red)));
    EXPECT_TRUE(Near(Pixel(shot, 130, 50), (Bytes(red) + clear) / 2)) << "half of each";
    EXPECT_TRUE(Near(Pixel(shot, 210, 50), clear)) << "hidden";
    EXPECT_TRUE(Near(Pixel(shot, 290, 50), clear)) << "fully transparent";
    EXPECT_TRUE(Near(Pixel(shot, 50, 100), clear)) << "below the panel, picture row order kept";
    EXPECT_LE(gui->drawCalls(), 1) << "flat quads share one draw call";
}

TEST_F(GuiPixelTest, TextInkAppearsWhereTheLabelIs) {
    if (!Fonts::Face(FontWeight::Bold)) GTEST_SKIP() << "DejaVu Sans is not installed";
    auto* label = screen->Add<Label>("title", "GOL İŞÇİ");
    label->location = {20, 100};
    label->size = {200, 40};
    label->fontSize = 24;
    label->bold = true;
    label->textAnchor = TextAnchor::MiddleLeft;

    const engine::Image shot = Frame();
    int inkInside = 0, inkOutside = 0, solid = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            // Ink is told by red above 128. This relies on the clear colour having less red than
            // that, or the whole background would count as ink.
            const bool ink = Pixel(shot, x, y).r > 128;
            const bool inside = x >= 20 && x < 220 && y >= 100 && y < 140;
            (inside ? inkInside : inkOutside) += ink;
            // Counts pixels that are almost fully covered. Text blurred by being drawn between
            // pixels would still pass the 128 test but have few of these.
            solid += Pixel(shot, x, y).r > 250;
        }
    }
    EXPECT_GT(inkInside, 300) << "the letters are there";
    EXPECT_EQ(inkOutside, 0) << "and nowhere else";
    EXPECT_GT(solid, 100) << "stems drawn one texel per pixel stay solid";
}

// The view covers y from 40 to 100 and the row would reach to 240. The sample at y = 110 lies on
// the row but below the view, so it shows the background only if the row is cut.
TEST_F(GuiPixelTest, ScrollViewsClipTheirRowsOnScreen) {
    auto* scroll = screen->Add<ScrollView>("list");
    scroll->location = {40, 40};
    scroll->size = {100, 60};
    auto* row = scroll->Add<Image>("row");
    row->size = {100, 200};  // taller than the viewport
    row->color = {0, 1, 0, 1};

    const engine::Image shot = Frame();
    EXPECT_TRUE(Near(Pixel(shot, 90, 50), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(shot, 90, 110), Bytes(kClear))) << "cut at the viewport's bottom";
}

TEST_F(GuiPixelTest, TheQualityLimitDrawsTheSceneOneMipStepDownAndTheGuiInFull) {
    // The limit is shared by the whole program. Resetting it in a destructor also works when the
    // test ends early, so later tests do not run at reduced quality.
    struct KeepFullQuality {
        ~KeepFullQuality() { TextureQuality::SetLimit(0); }
    } keep;
    // Rows top to bottom: red, green / blue, white. One step down is their grey mean.
    auto texture = std::make_shared<Texture>(
        "test/quadrants",
        engine::Image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}});
    // Replaces the scene from SetUp under the same name, so the camera and the stage updater have
    // to be added here again, next to the box.
    Scenes::Register("gui test", [this, texture](Scene& scene) {
        AddCamera(scene);
        scene.CreateObject("gui")->AddComponent<StageUpdater>(stage);
        AddBox(scene, {0, 0, 2}, glm::vec4(1), {1, 1, 0.1f})->materials[0]->mainTexture = texture;
    });
    Scenes::Load("gui test");
    Image* panel = AddPanel({10, 10}, {60, 60}, glm::vec4(1));
    panel->image.texture = texture;
    // One sample per quadrant. The box is sampled around the screen's middle {160, 90}; the panel
    // runs from 10 to 70, so the centres of its quadrants are at 25 and 55.
    const glm::ivec2 scene[4] = {{140, 70}, {180, 70}, {140, 110}, {180, 110}};
    const glm::ivec2 gui[4] = {{25, 25}, {55, 25}, {25, 55}, {55, 55}};
    const glm::ivec4 quadrants[4] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};

    TextureQuality::SetLimit(1);
    engine::Image shot = Frame();
    for (int i = 0; i < 4; ++i) {
        // Each channel is 255 in two of the four texels, so their mean is 127.5. The GUI's
        // tolerance of 40 is still far too small for that grey to pass as a full colour.
        EXPECT_TRUE(Near(Pixel(shot, scene[i].x, scene[i].y), {128, 128, 128, 255}, 8)) << i;
        EXPECT_TRUE(Near(Pixel(shot, gui[i].x, gui[i].y), quadrants[i], 40)) << "GUI " << i;
    }
    // The texture is on the GPU already: back to full resolution without a new upload.
    TextureQuality::SetLimit(0);
    shot = Frame();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Near(Pixel(shot, scene[i].x, scene[i].y), quadrants[i], 40)) << i;
        EXPECT_TRUE(Near(Pixel(shot, gui[i].x, gui[i].y), quadrants[i], 40)) << "GUI " << i;
    }
}

TEST_F(GuiPixelTest, APointerTapReachesAButtonThroughTheLoop) {
    auto* panel = AddPanel({0, 0}, {100, 100}, {1, 1, 1, 1});
    int clicks = 0;
    panel->onClick.Add([&clicks](const PointerEvent&) { ++clicks; });
    // The first press and release hit the panel, which is 100 wide; the second pair at x = 200
    // misses it. Only one click may be counted, and five frames are enough to play all four
    // events.
    input.AtFrame(1, InputEvent::PointerDown({50, 50}));
    input.AtFrame(2, InputEvent::PointerUp({50, 50}));
    input.AtFrame(3, InputEvent::PointerDown({200, 50}));
    input.AtFrame(4, InputEvent::PointerUp({200, 50}));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(clicks, 1);
}

// A still screen is drawn once: the frames after it keep the picture until a control changes;
// anything in a 3D view is drawn every frame.
TEST_F(GuiPixelTest, AStillScreenIsNotDrawnAgainUntilItChanges) {
    Image* panel = AddPanel({40, 40}, {80, 60}, {1, 0, 0, 1});
    Frame();
    // Taken after the first frame, which has to draw because there is no earlier picture to keep.
    const int64_t drawn = renderer->framesDrawn();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(renderer->framesDrawn(), drawn);
    EXPECT_EQ(renderer->framesKept(), 5);

    panel->color = {0, 1, 0, 1};
    const engine::Image changed = Frame();
    EXPECT_EQ(renderer->framesDrawn(), drawn + 1);
    EXPECT_TRUE(Near(Pixel(changed, 60, 60), Bytes(glm::vec4(0, 1, 0, 1))));

    Scenes::Register("gui test box", [](Scene& scene) {
        engine::test::AddBox(scene, {0, 0, 4}, {1, 1, 1, 1});
    });
    // Additive, so the scene that updates the stage stays loaded beside the box.
    Scenes::Load("gui test box", LoadMode::Additive);
    Frame();
    Frame();
    // One frame for the colour change and two with the box, although nothing moved in those two.
    EXPECT_EQ(renderer->framesDrawn(), drawn + 3);
}

// A paused match: while game time stands still the cameras' picture is drawn once and shown
// again under the GUI, which alone is drawn anew when it changes; time running again draws the
// views every frame.
TEST_F(GuiPixelTest, WhileGameTimeStandsStillTheViewIsDrawnOnceAndKeptUnderTheGui) {
    // The time scale is shared too; left at 0 it would freeze game time for the tests that follow.
    struct RunTimeAgain {
        ~RunTimeAgain() { Time::SetTimeScale(1); }
    } runTimeAgain;
    Image* panel = AddPanel({20, 20}, {60, 60}, {1, 0, 0, 1});
    MeshRenderer* box = nullptr;
    Scenes::Register("gui test box", [&box](Scene& scene) {
        box = engine::test::AddBox(scene, {0, 0, 4}, {0, 0, 1, 1});
    });
    Scenes::Load("gui test box", LoadMode::Additive);
    Frame();
    const glm::ivec2 middle = kScreen / 2;
    // Looks at the second frame, by which time the box has been loaded. The box pointer is
    // likewise set only when the builder runs, so it must not be used before a frame has passed.
    ASSERT_TRUE(Near(Pixel(Frame(), middle.x, middle.y), Bytes(glm::vec4(0, 0, 1, 1))));

    Time::SetTimeScale(0);
    const engine::Image held = Frame();
    // Counted from after the first frame at time scale 0, so it makes no difference whether that
    // one was drawn.
    const int64_t drawn = renderer->framesDrawn();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(renderer->framesDrawn(), drawn);

    // Moved while time stands still, the box stays where the picture has it; the GUI changes.
    box->transform().SetPosition({3, 0, 4});
    panel->color = {0, 1, 0, 1};
    const engine::Image changed = Frame();
    EXPECT_EQ(renderer->framesDrawn(), drawn + 1);
    // Compared without tolerance: the view under the GUI is the held picture itself, not a new
    // drawing that looks like it.
    EXPECT_EQ(Pixel(changed, middle.x, middle.y), Pixel(held, middle.x, middle.y));
    EXPECT_TRUE(Near(Pixel(changed, 50, 50), Bytes(glm::vec4(0, 1, 0, 1))));

    Time::SetTimeScale(1);
    const engine::Image resumed = Frame();
    // The move to x = 3 shows only now, and the middle of the screen is empty.
    EXPECT_TRUE(Near(Pixel(resumed, middle.x, middle.y), Bytes(kClear)));
    Frame();
    // One frame for the panel's colour and two since time runs again; the second of these is drawn
    // although nothing changed.
    EXPECT_EQ(renderer->framesDrawn(), drawn + 3);
}

}  // namespace
}  // namespace engine::gui::test
