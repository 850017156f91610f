// The match HUD's shipped layout on landscape, squarer, portrait and narrow screens: the top
// bar's panels and the intro stay whole on screen and apart, at a size that reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/textures/register.h"
#include "engine/gui/layout_loader.h"
#include "engine/gui/stage.h"

namespace {

using engine::gui::Control;
using engine::gui::Rect;

TEST(HudLayout, TheTopBarStaysWholeApartAndReadableOnEveryShape) {
    RegisterTextureGenerators();
    engine::gui::Stage stage;
    std::string error;
    std::shared_ptr<engine::gui::Window> hud =
        engine::gui::LoadWindowLayout("ui/menu_oyun", &error);
    ASSERT_NE(hud, nullptr) << error;
    stage.AddWindow(hud);
    const char* const topBar[] = {"btn_pause", "pnl_player1", "pnl_scoreBoard", "pnl_player2",
                                  "pnl_timer", "pnl_hint",    "totalXP"};
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), {960, 720}, {720, 1280}, {405, 720}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        stage.SetScreenSize(screen);
        stage.Layout();
        const auto onScreen = [&](const Rect& b) {
            return glm::all(glm::greaterThanEqual(b.min, glm::vec2(0))) &&
                   glm::all(glm::lessThanEqual(b.max, stage.virtualSize()));
        };
        const auto bounds = [&](const char* name) {
            const Control* control = hud->Find(name);
            EXPECT_NE(control, nullptr) << name;
            return control ? control->worldBounds() : Rect{};
        };
        for (const char* name : {"pnl_match", "btn_LControl", "btn_RControl"}) {
            EXPECT_TRUE(onScreen(bounds(name))) << name;
        }
        for (size_t i = 0; i < std::size(topBar); ++i) {
            const Rect b = bounds(topBar[i]);
            EXPECT_TRUE(onScreen(b)) << topBar[i];
            for (size_t j = i + 1; j < std::size(topBar); ++j)
                EXPECT_FALSE(b.Overlaps(bounds(topBar[j]))) << topBar[i] << " and " << topBar[j];
        }
        // Never smaller than the landscape design squeezed onto a 4:3 screen.
        EXPECT_GE(bounds("pnl_player1").size().x / 300, 0.8f - 1e-4f);
    }
}

}  // namespace
