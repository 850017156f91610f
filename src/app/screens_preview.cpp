/*
 * Shows the match start screen on its own, with the menu frame, navigation bar and dialogs around
 * it. Register attaches the GUI renderer and registers the scene; Build then creates the windows
 * on the same stage, fills in a friendly between two clubs, and leaves it to Opener to show the
 * screen.
 */
#include "app/screens_preview.h"

#include <memory>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/squads.h"
#include "engine/gui/gui_renderer.h"
#include "engine/gui/model_viewer.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "match/game.h"
#include "modes/freekick/menu_mac_baslat.h"
#include "ui/framework/dialog.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/jq.h"
#include "ui/framework/loading.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/scene_pass.h"

namespace screens_preview {
namespace {

// The renderer is built on the stage, so it is declared after it and destroyed before it.
struct Gui {
    engine::gui::Stage stage;
    std::unique_ptr<engine::gui::GuiRenderer> renderer;
};
Gui& TheGui() {
    // One instance for the whole run: the stage that Build fills has to be the one that Register's
    // renderer draws.
    static Gui gui;
    return gui;
}

// Two clubs with full squads, the first the user's, as a friendly.
void SetUpMatch() {
    std::vector<DataTeamPtr> clubs;
    for (const DataTeamPtr& team : DataManager::CreateTeams(TeamType::club)) {
        // Takes the first two clubs with at least 11 players and stops looking once it has them.
        if (DataManager::CreatePlayers(team->id).size() >= 11) clubs.push_back(team);
        if (clubs.size() == 2) break;
    }
    // With fewer than two such clubs, User, Rival and Game are left as they were.
    if (clubs.size() < 2) return;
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

// Opens the screen once the scene runs.
class Opener : public engine::Component {
  protected:
    void Start() override {
        if (Menu_MacBaslat::current) Menu::Show(Menu_MacBaslat::current, 0);
    }
};

void Build(engine::Scene& scene) {
    engine::gui::Stage& stage = TheGui().stage;
    auto* camera = scene.CreateObject("camera")->AddComponent<engine::Camera>();
    camera->backgroundColor = glm::vec4(11, 26, 46, 255) / 255.0f;
    // Takes the model viewer's layer out of this camera's mask, so objects on that layer don't
    // also appear in the main view.
    camera->cullingMask &= ~(1u << engine::gui::ModelViewer::kLayer);
    engine::Object* host = scene.CreateObject("gui");
    host->AddComponent<GuiHost>(stage);
    host->AddComponent<JQ>();
    host->AddComponent<Opener>();

    engine::Object* frameObject = CreateWindowObject(scene, stage, "ui/menu_frame");
    frameObject->AddComponent<engine::AudioSource>();
    Menu* frame = frameObject->AddComponent<Menu>();
    // The loop runs to the size of starsL and writes starsR with the same index, so both need the
    // same length.
    for (size_t i = 0; i < frame->starsL.size(); ++i) {
        frame->starsL[i] = engine::resources::LoadTexture("gui/stars_left_" + std::to_string(i));
        frame->starsR[i] = engine::resources::LoadTexture("gui/stars_right_" + std::to_string(i));
    }
    CreateWindowObject(scene, stage, "ui/nav_bar")->AddComponent<NavBar>();
    // The teams and the match are in place before the match start screen is created.
    SetUpMatch();
    AddMatchStartScreen(scene, stage);
    CreateWindowObject(scene, stage, "ui/scene_pass")->AddComponent<ScenePass>();
    CreateWindowObject(scene, stage, "ui/dialog")->AddComponent<Dialog>();
    CreateWindowObject(scene, stage, "ui/loading")->AddComponent<Loading>();
}

}  // namespace

void Register(engine::Renderer* renderer) {
    Gui& gui = TheGui();
    // The overlay is added once, even if Register is called again. The renderer gets a plain
    // pointer and the static Gui keeps the ownership. With a null renderer the scene is still
    // registered, just without a GUI overlay.
    if (renderer && !gui.renderer) {
        gui.renderer = std::make_unique<engine::gui::GuiRenderer>(gui.stage);
        renderer->AddOverlay(gui.renderer.get());
    }
    engine::Scenes::Register(kSceneName, Build);
}

}  // namespace screens_preview
