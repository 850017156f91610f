#pragma once
// The menu scene as the game builds it, on the game's stage, run by the app loop at 0.02 s a
// frame with scripted input, saves in a scratch folder. The stadium is a stub that counts its
// loads. A stand-in home screen is added when the scene has none of its own.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "competition/league.h"
#include "content/textures/register.h"
#include "context/game_context.h"
#include "data/squads.h"
#include "engine/app_loop.h"
#include "engine/gui/label.h"
#include "engine/scene.h"
#include "engine/scripted_input.h"
#include "math/cosmetic_random.h"
#include "math/random.h"
#include "support/gui_tap.h"
#include "support/scratch_dir.h"
#include "ui/framework/game_gui.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/screens/menu_scene.h"
#include "ui/screens/menu_scene_fixture.h"

namespace setup_test {

class SetupScreens : public menu_scene_test::MenuSceneTest {
  protected:
    explicit SetupScreens(glm::ivec2 windowSize = {1280, 720})
        : MenuSceneTest(windowSize, {.logic = 11, .cosmetic = 11}) {
        LoadMenu(kDt);
    }

    // Shows the screen through the frame, as the menus do, and waits for its fade.
    template <class Screen>
    Screen* Open(const char* name, int tab = 0) {
        auto* screen = dynamic_cast<Screen*>(BaseGUIMenu::Find(name));
        EXPECT_NE(screen, nullptr) << name;
        if (!screen) return nullptr;
        Menu::Show(screen, tab);
        RunFor(1);
        EXPECT_TRUE(screen->isVisible()) << name;
        return screen;
    }

    void TapRow(const GridController* grid, size_t index) {
        ASSERT_NE(grid, nullptr);
        ASSERT_LT(index, grid->rows().size());
        Tap(grid->rows()[index]->control.get());
    }

    static std::string Text(const engine::gui::Control* control) {
        auto* label = dynamic_cast<const engine::gui::Label*>(control);
        return label ? label->text() : std::string();
    }
    static std::string NavTitle() { return Text(NavBar::current->title_text); }

    static int RowId(const GridRow& row) { return std::any_cast<int>(*row.items.Find("id")); }
    static std::vector<int> RowIds(const GridController* grid) {
        std::vector<int> ids;
        for (const auto& row : grid->rows()) ids.push_back(RowId(*row));
        return ids;
    }
    static glm::vec4 MarkColor(const GridRow& row) { return row["mark"]->color; }
};

}  // namespace setup_test
