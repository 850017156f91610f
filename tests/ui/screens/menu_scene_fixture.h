#pragma once
// The menu scene as the game builds it (BuildMenuScene, on the process's one GUI stage), run
// by the app loop at 0.02 s a frame on a 1280x720 window with scripted input, its saves in a
// scratch folder.

#include <gtest/gtest.h>

#include <memory>

#include "competition/league.h"
#include "content/textures/register.h"
#include "context/game_context.h"
#include "engine/app_loop.h"
#include "engine/gui/control.h"
#include "engine/scene.h"
#include "engine/scripted_input.h"
#include "engine/time.h"
#include "math/cosmetic_random.h"
#include "math/random.h"
#include "support/gui_tap.h"
#include "support/scratch_dir.h"
#include "ui/framework/base_gui_menu.h"
#include "ui/framework/game_gui.h"
#include "ui/screens/menu_scene.h"

namespace menu_scene_test {

class MenuSceneTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.02f;

    MenuSceneTest() {
        RegisterTextureGenerators();
        Geom::Seed(20240611);
        Cosmetic::Seed(7);
        League::Initialize(nullptr, nullptr);
        League::SetValues(Phase::none, 0, false, false);
        GameContext::Reset();
        engine::LoopSettings settings;
        settings.fixedFrameDelta = kDt;
        loop = std::make_unique<engine::AppLoop>(settings);
        loop->SetInput(&input);
    }

    // The menu scene after its first frames.
    void LoadMenu() {
        engine::Scenes::Register(kMenuSceneName, BuildMenuScene);
        engine::Scenes::Load(kMenuSceneName);
        RunFor(0.1f);
    }

    BaseGUIMenu* Screen(const char* name) const { return BaseGUIMenu::Find(name); }

    void RunFor(float seconds) {
        for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) loop->RunFrame();
    }

    // A press and release on the control's centre over two frames, then one more frame.
    void Tap(const engine::gui::Control* control) {
        ASSERT_NE(control, nullptr);
        test_support::QueueTap(input, stage(), *control);
        RunFor(3 * kDt);
    }

    static engine::gui::Stage& stage() { return game_gui::stage(); }

    ScratchDataDir dir;
    engine::ScriptedInput input{{1280, 720}};
    std::unique_ptr<engine::AppLoop> loop;
};

}  // namespace menu_scene_test
