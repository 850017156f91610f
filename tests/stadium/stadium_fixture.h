#pragma once
// The stadium scene as the game loads it, headless, with physics, run by the app loop at 0.02 s
// a frame; with Game::scene set, the match's play scene and its screens come on top of it. The
// fixture's match is a friendly of two clubs.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/sounds/register.h"
#include "content/textures/register.h"
#include "context/team.h"
#include "engine/app_loop.h"
#include "engine/gui/stage.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "engine/scripted_input.h"
#include "match/game.h"
#include "match/geom_random.h"
#include "match/player_controller.h"
#include "math/cosmetic_random.h"
#include "modes/freekick/friendly_setup.h"
#include "modes/freekick/game1.h"
#include "modes/freekick/game1_scene.h"
#include "modes/freekick/menu_oyun_modu.h"
#include "stadium/stadium_controller.h"
#include "stadium/stadium_scene.h"
#include "support/scratch_dir.h"
#include "ui/framework/dialog.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/jq.h"
#include "ui/framework/loading.h"
#include "ui/framework/scene_pass.h"

namespace stadium_test {

class StadiumTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.02f;
    static constexpr int kHomeId = 1;
    static constexpr int kAwayId = 12;

    static void SetUpTestSuite() {
        RegisterTextureGenerators();
        Sounds::RegisterSoundGenerators();
    }

    StadiumTest() {
        Geom::Seed(11);
        Cosmetic::Seed(11);
        engine::LoopSettings settings;
        settings.fixedFrameDelta = kDt;
        loop = std::make_unique<engine::AppLoop>(settings);
        loop->SetInput(&input);
        loop->SetPhysics(&physics);
        engine::Camera::SetScreenSize({1280, 720});
        engine::Scenes::Register(kStadiumSceneName, BuildStadiumScene);
        engine::Scenes::Register(kGame1SceneName, [this](engine::Scene& scene) {
            engine::Object* host = scene.CreateObject("gui");
            host->AddComponent<GuiHost>(stage);
            host->AddComponent<JQ>();
            BuildGame1Scene(scene, stage);
            CreateWindowObject(scene, stage, "ui/scene_pass")->AddComponent<ScenePass>();
            CreateWindowObject(scene, stage, "ui/dialog")->AddComponent<Dialog>();
            CreateWindowObject(scene, stage, "ui/loading")->AddComponent<Loading>();
        });
    }

    ~StadiumTest() override {
        loop.reset();
        Game::Resume();
        GameContext::Reset();
    }

    // The stadium with the play scene named by playScene on top, once everything in them has
    // started: the sections fill on the first frame, their spectators start on a later one.
    void LoadStadium(const std::string& playScene = "") {
        Game::scene = playScene;
        engine::Scenes::Load(kStadiumSceneName);
        for (int i = 0; i < 3; ++i) loop->RunFrame();
    }

    // A friendly in the stadium, through the intro and the mode screen to the first turn.
    void StartMatch(GameMode mode, bool userIsHome = true) {
        ASSERT_TRUE(SetupFriendly(kHomeId, kAwayId, userIsHome));
        LoadStadium(kGame1SceneName);
        game = dynamic_cast<Game1*>(Game::current);
        ASSERT_NE(game, nullptr);
        for (int i = 0; i < 500 && !(Menu_OyunModu::current && Menu_OyunModu::current->isVisible());
             ++i) {
            loop->RunFrame();
        }
        ASSERT_TRUE(Menu_OyunModu::current && Menu_OyunModu::current->isVisible());
        Menu_OyunModu::current->SetGameModeAndStart(mode);
        // The cover fades in for a second, then the match starts.
        RunFor(1.1f);
        ASSERT_NE(PlayerController::current, nullptr) << "the first turn is set up";
    }

    void RunFor(float seconds) {
        for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) loop->RunFrame();
    }

    ScratchDataDir dir;
    engine::ScriptedInput input{{1280, 720}};
    engine::gui::Stage stage;
    engine::Physics physics;
    std::unique_ptr<engine::AppLoop> loop;
    Game1* game = nullptr;
};

}  // namespace stadium_test
