#pragma once
// The menu scene as the game builds it (BuildMenuScene, on the process's one GUI stage), run
// by the app loop at 0.02 s a frame on a window of the given size with scripted input, its
// saves in a scratch folder. The stadium scene only counts its loads.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "competition/league.h"
#include "content/textures/register.h"
#include "context/game_context.h"
#include "engine/app_loop.h"
#include "engine/gui/control.h"
#include "engine/gui/label.h"
#include "engine/scene.h"
#include "engine/scripted_input.h"
#include "engine/time.h"
#include "math/cosmetic_random.h"
#include "math/random.h"
#include "stadium/stadium_scene.h"
#include "support/gui_tap.h"
#include "support/scratch_dir.h"
#include "ui/framework/base_gui_menu.h"
#include "ui/framework/game_gui.h"
#include "ui/screens/menu_scene.h"

namespace menu_scene_test {

struct Seeds {
    uint32_t logic = 20240611;
    uint32_t cosmetic = 7;
};

class MenuSceneTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.02f;

    explicit MenuSceneTest(glm::ivec2 windowSize = {1280, 720}, Seeds seeds = {})
        : input(windowSize) {
        RegisterTextureGenerators();
        Geom::Seed(seeds.logic);
        Cosmetic::Seed(seeds.cosmetic);
        League::Initialize(nullptr, nullptr);
        League::SetValues(Phase::none, 0, false, false);
        GameContext::Reset();
        engine::LoopSettings settings;
        settings.fixedFrameDelta = kDt;
        loop = std::make_unique<engine::AppLoop>(settings);
        loop->SetInput(&input);
        engine::Scenes::Register(kStadiumSceneName, [this](engine::Scene&) { ++stadiumLoads; });
    }
    ~MenuSceneTest() override {
        loop.reset();
        // The builders must not outlive what they hold.
        engine::Scenes::Register(kStadiumSceneName, [](engine::Scene&) {});
        engine::Scenes::Register(kMenuSceneName, BuildMenuScene);
        League::Initialize(nullptr, nullptr);
        GameContext::Reset();
    }

    // The menu scene after its first frames.
    void LoadMenu(float seconds = 0.1f) {
        engine::Scenes::Register(kMenuSceneName, BuildMenuScene);
        engine::Scenes::Load(kMenuSceneName);
        RunFor(seconds);
    }

    static BaseGUIMenu* Screen(const char* name) { return BaseGUIMenu::Find(name); }

    // At least one frame.
    void RunFor(float seconds) {
        const int frames = std::max(1, int(seconds / kDt + 0.5f));
        for (int i = 0; i < frames; ++i) loop->RunFrame();
    }

    // A press and release on the control's centre over two frames, then one more frame.
    void Tap(const engine::gui::Control* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->visibleInHierarchy()) << control->name;
        test_support::QueueTap(input, stage(), *control);
        RunFor(3 * kDt);
    }

    static engine::gui::Stage& stage() { return game_gui::stage(); }

    // The open dialog's message; empty when no dialog shows one.
    static std::string DialogText() {
        const BaseGUIMenu* dialog = Screen("Dialog");
        const auto* msg =
            dialog && dialog->isVisible() && dialog->control()
                ? dynamic_cast<const engine::gui::Label*>(dialog->control()->Find("msg"))
                : nullptr;
        return msg ? msg->text() : "";
    }

    ScratchDataDir dir;
    engine::ScriptedInput input;
    std::unique_ptr<engine::AppLoop> loop;
    int stadiumLoads = 0;
};

}  // namespace menu_scene_test
