/*
 * Shows both teams with a model player each, then hands over to the stadium scene by a delayed
 * call. Opening the screen fills the controls, picks the kits, builds the two bodies and schedules
 * DoStartGame by the name registered in OnAwake. The kits are chosen before the bodies are set up
 * from the team data. From then on LateUpdate keeps the models' heads turning until the scene
 * changes.
 */
#include "modes/freekick/menu_mac_baslat.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/players/footballer.h"
#include "context/team.h"
#include "data/squads.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/gui/model_viewer.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/render/light.h"
#include "engine/scene.h"
#include "match/base_player_controller.h"
#include "match/game.h"
#include "math/cosmetic_random.h"
#include "ui/framework/control_values.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/jq.h"
#include "ui/framework/loading.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"

Menu_MacBaslat* Menu_MacBaslat::current = nullptr;

namespace {

constexpr float kModelFarClip = 10;
constexpr float kLookAboveViewer = 0.5f;
constexpr float kNameSize = 36;
constexpr float kLongNameSize = 24;

// Where a model stands and which way it faces; the away place mirrors the home one.
struct ModelPlace {
    glm::vec2 ground;
    float yaw;
};
constexpr ModelPlace kHomePlace{{-2, 0}, 150};
constexpr ModelPlace kAwayPlace{{2, 0}, -150};

}  // namespace

void Menu_MacBaslat::StartMatch(NotifyEvent callBack) {
    // The screen is looked up when the overlay runs the function, not when it is queued, so one
    // that was destroyed by then is not shown.
    Loading::Show(
        "Loading...", 0.1f,
        [callBack] {
            if (callBack) callBack();
            if (current) Menu::Show(current, 0);
        },
        true);
}

void Menu_MacBaslat::OnAwake() {
    current = this;
    // Invoke in OnShow finds the method by this string, so the two must match.
    RegisterCall("DoStartGame", [this] { DoStartGame(); });
    Close();
}

void Menu_MacBaslat::OnStart() {}

void Menu_MacBaslat::OnShow() {
    NavBar::Hide();
    const DataMatchPtr& match = Game::match;
    if (!match || !match->team1 || !match->team2) {
        engine::log::Warning("match start screen: no match to start");
        // Leaving here also skips the Invoke below, so no stadium load is scheduled without two
        // teams.
        return;
    }
    SetControlImage(GetControl("logo1"), match->team1->logo());
    SetFittedText(GetControl("ad1"), match->team1->ad, kNameSize, kLongNameSize);
    // The home side stands on the left: its stars fill from the left, the away side's mirror.
    SetControlImage(GetControl("guc1"), Menu::GetStarIcon(1, match->team1->guc));
    SetControlImage(GetControl("logo2"), match->team2->logo());
    SetFittedText(GetControl("ad2"), match->team2->ad, kNameSize, kLongNameSize);
    SetControlImage(GetControl("guc2"), Menu::GetStarIcon(2, match->team2->guc));
    JQ::Fade(GetControl("match"), 0, 1, 0.5f);

    SelectUniforms();
    CreateModelPlayer(match->team1);
    CreateModelPlayer(match->team2);
    Invoke("DoStartGame", kStartDelay);
}

void Menu_MacBaslat::SelectUniforms() {
    const DataMatchPtr& match = Game::match;
    if (!match || !match->team1 || !match->team2) return;
    // Both are reset first because the choice is kept in the team data and may still hold 2 from
    // an earlier match.
    match->team1->activeUniform = 1;
    match->team2->activeUniform = 1;
    if (match->team1->forma1_renk == match->team2->forma1_renk) match->team2->activeUniform = 2;
}

void Menu_MacBaslat::CreateModelPlayer(const DataTeamPtr& team) {
    if (!team || !Game::match) return;
    // The pointer decides the side, so the caller passes one of the match's own two teams; a
    // different pointer would count as away.
    const bool home = team == Game::match->team1;
    BasePlayerController*& slot = home ? _player1 : _player2;
    if (slot) engine::Destroy(&slot->object());
    // Cleared before the early returns below, so that a failed build leaves null and not a pointer
    // to the destroyed model.
    slot = nullptr;

    const bool mine = User.team && User.team->id == team->id;
    const std::vector<PlayerPtr> players = mine ? User.GetAcePlayers() : Rival.GetAcePlayers();
    // The keeper comes first; the model is one of the five shooters after him.
    const int last = std::min(int(players.size()), 6);
    // Eleven players give 6 and two give 2; below 2 there is at most the keeper, so there is no
    // shooter to show.
    if (last < 2) {
        engine::log::Warning("match start screen: no shooter in the squad of " + team->ad);
        return;
    }
    const PlayerPtr& player = players[size_t(Cosmetic::Randomize(1, last))];

    engine::Object* body = playerObj ? scene().Instantiate(*playerObj)
                                     : Players::CreateFootballer(scene(), "model " + team->kisa_ad,
                                                                 Players::Role::Field);
    if (!body) return;
    auto* model = body->AddComponent<BasePlayerController>();
    model->Initialize();
    std::shared_ptr<Team>& side = home ? _team1 : _team2;
    // The model gets a raw pointer to its side, so this member has to own the Team for as long as
    // the model stands. Replacing it lets go of the previous side, whose model was destroyed
    // above.
    side = std::make_shared<Team>(team);
    model->Setup(side.get(), player, pAC);
    if (model->mAnimator) {
        model->mAnimator->enabled = true;
        model->mAnimator->Play("m_start");
    }
    const ModelPlace& place = home ? kHomePlace : kAwayPlace;
    model->SetPosition2d(place.ground);
    body->transform().SetEulerAngles({0, place.yaw, 0});

    // Without a viewer the model still stands in the scene and fills its slot; it just gets no
    // look target.
    if (engine::gui::ModelViewer* viewer = home ? model1 : model2) {
        viewer->SetTarget(body);
        viewer->camera()->farClipPlane = kModelFarClip;
        model->SetLookTarget(viewer->transform().position() + glm::vec3(0, kLookAboveViewer, 0));
    }
    slot = model;
}

void Menu_MacBaslat::DoStartGame() {
    Menu::StopMusic();
    // Scene and weather are set before the load, so they are in place when the stadium gets built.
    Game::scene = "game1";
    Game::weather = Weather::clear;
    engine::Scenes::Load("stadium");
}

void Menu_MacBaslat::LateUpdate() {
    if (!isVisible() || !_player1 || !_player2) return;
    _player1->HeadLookLoop();
    _player2->HeadLookLoop();
}

void Menu_MacBaslat::OnDestroy() {
    // A newer screen may have taken over the pointer already; then it is left alone.
    if (current == this) current = nullptr;
}

Menu_MacBaslat* AddMatchStartScreen(engine::Scene& scene, engine::gui::Stage& stage) {
    auto* screen = AddScreen<Menu_MacBaslat>(scene, stage, "ui/menu_mac_baslat", "Menu_MacBaslat");
    engine::Object* object = &screen->object();
    screen->pAC = engine::animations::LoadController(Players::ControllerPath(Players::Role::Field));
    auto* window = ControlOf(*object, "match start screen");
    for (auto [name, viewer] :
         {std::pair{"model1", &screen->model1}, {"model2", &screen->model2}}) {
        // A missing window or view leaves the viewer null, which CreateModelPlayer allows for.
        auto* view = window ? window->Find<engine::gui::ModelView>(name) : nullptr;
        if (!view) {
            engine::log::Warning("ui/menu_mac_baslat: no model view \"" + std::string(name) + "\"");
            continue;
        }
        *viewer = engine::gui::ModelViewer::Create(
            scene, std::static_pointer_cast<engine::gui::ModelView>(view->shared_from_this()));
    }
    // A studio light for the models, from high in front of them.
    engine::Object* light = scene.CreateObject("model light", object);
    light->transform().SetEulerAngles({40, 10, 0});
    light->AddComponent<engine::Light>()->shadows = false;
    return screen;
}
