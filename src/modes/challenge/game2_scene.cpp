/*
 * Assembles the challenge scene in code. BuildGame2Play lays the field, loads the challenge's
 * points, registers the templates and creates the game object; BuildGame2Scene adds the menus; the
 * registered builder puts the GUI host before them and the overlays after. Points must be loaded
 * and templates registered before the game object's fields are filled, because those are looked up
 * by name.
 */
#include "modes/challenge/game2_scene.h"

#include <string>

#include "content/players/footballer.h"
#include "engine/animation/animation_library.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/resources.h"
#include "match/ball.h"
#include "match/scene_points.h"
#include "modes/challenge/challenge_templates.h"
#include "modes/challenge/game2.h"
#include "modes/challenge/menu_end_game.h"
#include "modes/challenge/menu_end_level.h"
#include "modes/challenge/menu_oyun2.h"
#include "modes/freekick/game1_scene.h"
#include "modes/freekick/menu_paused.h"
#include "ui/framework/game_gui.h"
#include "ui/framework/gui_node.h"

namespace {

// The match's set-piece helpers that the challenge has no use for.
constexpr const char* kUnused[] = {"dribbling area", "defensive area"};

// A missing marker is logged and returned as null, which Game2 accepts: it then has no such spots.
engine::Transform* Found(engine::Scene& scene, const char* name) {
    engine::Object* object = scene.Find(name);
    if (!object) engine::log::Warning(std::string("game2: no \"") + name + "\" in the scene");
    return object ? &object->transform() : nullptr;
}

}  // namespace

Game2* BuildGame2Play(engine::Scene& scene) {
    BuildPlayField(scene);
    for (const char* unused : kUnused) {
        if (engine::Object* object = scene.Find(unused)) engine::Destroy(object);
    }
    LoadScenePoints(scene, kChallengePointsPath);
    RegisterChallengeTemplates();
    // The ball template may be registered already, so it is added only when the lookup fails.
    if (!engine::Templates::Find(Ball::kTemplatePath)) RegisterBallTemplate();
    Players::RegisterPlayerTemplate();

    engine::Object* object = scene.CreateObject("game");
    object->AddComponent<engine::AudioSource>();
    auto* game = object->AddComponent<Game2>();
    game->clipClapLong = engine::resources::LoadAudio("sounds/clap_long");
    game->clipClapShort = engine::resources::LoadAudio("sounds/clap_short");
    game->blockPoints = Found(scene, "block points");
    game->targetPoints = Found(scene, "target points");
    game->levelShotPoints = Found(scene, "challenge shot points");
    // Relies on RegisterPlayerTemplate above. A null here makes Game2 go without a keeper.
    game->playerObj = engine::Templates::Find(Players::kPlayerTemplate);
    game->gkAC = engine::animations::LoadController(Players::ControllerPath(Players::Role::Keeper));
    return game;
}

// Play itself needs no stage, since Game2 checks each menu for null before using it.
void BuildGame2Scene(engine::Scene& scene, engine::gui::Stage& stage) {
    BuildGame2Play(scene);
    AddScreen<Menu_Oyun2>(scene, stage, "ui/menu_oyun2", "Menu_Oyun2");
    AddScreen<Menu_Paused>(scene, stage, "ui/menu_paused", "Menu_Paused");
    AddScreen<Menu_EndLevel>(scene, stage, "ui/menu_end_level", "Menu_EndLevel");
    AddScreen<Menu_EndGame>(scene, stage, "ui/menu_end_game", "Menu_EndGame");
}

void RegisterChallengeScene() {
    // The builder is only stored here under the scene's name; it does its work when it is called
    // with a scene.
    engine::Scenes::Register(kGame2SceneName, [](engine::Scene& scene) {
        game_gui::AddHost(scene);
        BuildGame2Scene(scene, game_gui::stage());
        game_gui::AddOverlays(scene);
    });
}
