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

namespace setup_test {

class HomeStandIn : public BaseGUIMenu {
  public:
    void OnAwake() override { Close(); }
};

class SetupScreens : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.02f;

    explicit SetupScreens(glm::ivec2 windowSize = {1280, 720}) : input(windowSize) {
        RegisterTextureGenerators();
        Geom::Seed(11);
        Cosmetic::Seed(11);
        GameContext::Reset();
        League::Initialize(nullptr, nullptr);
        League::SetValues(Phase::none, 0, false, false);
        engine::LoopSettings settings;
        settings.fixedFrameDelta = kDt;
        loop = std::make_unique<engine::AppLoop>(settings);
        loop->SetInput(&input);
        engine::Scenes::Register("stadium", [this](engine::Scene&) { ++stadiumLoads; });
        engine::Scenes::Register(kMenuSceneName, [](engine::Scene& scene) {
            BuildMenuScene(scene);
            if (!BaseGUIMenu::Find("Menu_Ana")) AddHomeStandIn(scene);
        });
        engine::Scenes::Load(kMenuSceneName);
        loop->RunFrame();
    }
    ~SetupScreens() override { GameContext::Reset(); }

    static void AddHomeStandIn(engine::Scene& scene) {
        auto window = std::make_shared<engine::gui::Window>("home stand-in");
        window->size = game_gui::stage().referenceSize();
        game_gui::stage().AddWindow(window);
        engine::Object* object = scene.CreateObject("home stand-in");
        object->AddComponent<GuiNode>(window, &game_gui::stage());
        object->AddComponent<HomeStandIn>()->SetScreenName("Menu_Ana");
    }

    engine::gui::Stage& stage() const { return game_gui::stage(); }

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

    void RunFor(float seconds) {
        for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) loop->RunFrame();
    }

    // A press and release on the control's centre over two frames, then one more frame.
    void Tap(const engine::gui::Control* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->visibleInHierarchy()) << control->name;
        test_support::QueueTap(input, stage(), *control);
        RunFor(3 * kDt);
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

    ScratchDataDir dir;
    engine::ScriptedInput input;
    std::unique_ptr<engine::AppLoop> loop;
    int stadiumLoads = 0;
};

}  // namespace setup_test
