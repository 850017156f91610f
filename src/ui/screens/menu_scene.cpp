/*
 * Fills a scene with the menu's objects: first the camera, then the GUI host, the frame window
 * with its star textures, the navigation bar and the screens. The overlays are added last. Apart
 * from the camera, the host and the overlays, what is added goes onto the one stage taken from
 * game_gui.
 */
#include "ui/screens/menu_scene.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/gui/model_viewer.h"
#include "engine/render/camera.h"
#include "engine/resources.h"
#include "modes/freekick/menu_mac_baslat.h"
#include "services/games_views.h"
#include "ui/framework/game_gui.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/screens/cup_start_screens.h"
#include "ui/screens/league_screens.h"
#include "ui/screens/menu_ana.h"
#include "ui/screens/menu_login.h"
#include "ui/screens/setup_screens.h"
#include "ui/screens/squad_and_settings_screens.h"
#include "ui/screens/tournament_screens.h"

void BuildMenuScene(engine::Scene& scene) {
    engine::gui::Stage& stage = game_gui::stage();
    auto* camera = scene.CreateObject("camera")->AddComponent<engine::Camera>();
    // Byte colours are divided by 255 to give components from 0 to 1, so the blue of 46 becomes
    // about 0.18.
    camera->backgroundColor = glm::vec4(11, 26, 46, 255) / 255.0f;
    // The model viewers draw their players into their own targets.
    camera->cullingMask &= ~(1u << engine::gui::ModelViewer::kLayer);
    game_gui::AddHost(scene);

    engine::Object* frameObject = CreateWindowObject(scene, stage, "ui/menu_frame");
    frameObject->AddComponent<engine::AudioSource>();
    Menu* frame = frameObject->AddComponent<Menu>();
    frame->SetScreenName("Menu");
    // The index is the number in the texture name, so the pictures have to run from 0 without a
    // gap, and starsR needs at least as many places as starsL.
    for (size_t i = 0; i < frame->starsL.size(); ++i) {
        frame->starsL[i] = engine::resources::LoadTexture("gui/stars_left_" + std::to_string(i));
        frame->starsR[i] = engine::resources::LoadTexture("gui/stars_right_" + std::to_string(i));
    }
    AddScreen<NavBar>(scene, stage, "ui/nav_bar", "NavBar");
    AddHomeScreen(scene, stage);
    AddSetupScreens(scene, stage);
    AddSquadAndSettingsScreens(scene, stage);
    AddMatchStartScreen(scene, stage);
    AddLeagueScreens(scene, stage);
    AddTournamentScreens(scene, stage);
    AddCupStartScreens(scene, stage);
    AddGamesScreens(scene, stage);
    AddScreen<Menu_Login>(scene, stage, "ui/menu_login", "Menu_Login");
    game_gui::AddOverlays(scene);
}
