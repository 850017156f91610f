#pragma once
// A GUI scene for the match screens on a 1280x720 stage, run by the app loop at 0.02 s a
// frame: the GUI pass, the frame, the navigation bar and the overlays, with the screens under
// test added by the test's builder. Two clubs of the reference data stand ready as the user's
// side and the rival; input is scripted.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/textures/register.h"
#include "data/data_manager.h"
#include "data/squads.h"
#include "engine/app_loop.h"
#include "engine/audio/audio_source.h"
#include "engine/gui/stage.h"
#include "engine/scene.h"
#include "engine/scripted_input.h"
#include "engine/time.h"
#include "match/game.h"
#include "match/geom_random.h"
#include "math/cosmetic_random.h"
#include "support/gui_tap.h"
#include "ui/framework/dialog.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/jq.h"
#include "ui/framework/loading.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/scene_pass.h"

namespace screen_test {

class ScreenTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.02f;

    ScreenTest() {
        RegisterTextureGenerators();
        Geom::Seed(7);
        Cosmetic::Seed(7);
        engine::LoopSettings settings;
        settings.fixedFrameDelta = kDt;
        loop = std::make_unique<engine::AppLoop>(settings);
        loop->SetInput(&input);
        engine::Scenes::Register("stadium", [this](engine::Scene&) { ++stadiumLoads; });
        engine::Scenes::Register("menu", [this](engine::Scene&) { ++menuLoads; });
    }

    // The scene with the framework and whatever addScreens puts in it, after its first frame.
    void LoadScene(std::function<void(engine::Scene&, engine::gui::Stage&)> addScreens) {
        engine::Scenes::Register("screen test", [this, addScreens](engine::Scene& scene) {
            engine::Object* host = scene.CreateObject("gui");
            host->AddComponent<GuiHost>(stage);
            host->AddComponent<JQ>();
            engine::Object* frameObject = CreateWindowObject(scene, stage, "ui/menu_frame");
            frameObject->AddComponent<engine::AudioSource>();
            Menu* frame = frameObject->AddComponent<Menu>();
            for (int i = 0; i < 6; ++i) {
                const std::string level = std::to_string(i);
                frame->starsL[size_t(i)] =
                    engine::resources::LoadTexture("gui/stars_left_" + level);
                frame->starsR[size_t(i)] =
                    engine::resources::LoadTexture("gui/stars_right_" + level);
            }
            CreateWindowObject(scene, stage, "ui/nav_bar")->AddComponent<NavBar>();
            addScreens(scene, stage);
            CreateWindowObject(scene, stage, "ui/scene_pass")->AddComponent<ScenePass>();
            CreateWindowObject(scene, stage, "ui/dialog")->AddComponent<Dialog>();
            CreateWindowObject(scene, stage, "ui/loading")->AddComponent<Loading>();
        });
        engine::Scenes::Load("screen test");
        loop->RunFrame();
    }

    // Two clubs with full squads: the user's team at home, the rival away, as a league match.
    void SetUpMatch() {
        std::vector<DataTeamPtr> clubs;
        for (const DataTeamPtr& team : DataManager::CreateTeams(TeamType::club)) {
            if (DataManager::CreatePlayers(team->id).size() >= 11) clubs.push_back(team);
            if (clubs.size() == 2) break;
        }
        ASSERT_EQ(clubs.size(), 2u);
        User.SetupTeam(clubs[0], nullptr);
        Rival.SetupTeam(clubs[1]);
        auto match = std::make_shared<DataMatch>();
        match->t1_id = clubs[0]->id;
        match->t2_id = clubs[1]->id;
        match->team1 = clubs[0];
        match->team2 = clubs[1];
        Game::match = match;
        Game::matchMode = MatchMode::friendly;
    }

    void RunFor(float seconds) {
        for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) loop->RunFrame();
    }

    // A press and release on the control's centre over two frames, then one more frame.
    void Tap(const engine::gui::Control* control) {
        ASSERT_NE(control, nullptr);
        test_support::QueueTap(input, stage, *control);
        RunFor(3 * kDt);
    }

    engine::ScriptedInput input{{1280, 720}};
    engine::gui::Stage stage;
    std::unique_ptr<engine::AppLoop> loop;
    int stadiumLoads = 0;
    int menuLoads = 0;
};

}  // namespace screen_test
