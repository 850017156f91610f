/*
 * Assembles the match scene in layers. BuildPlayField lays down the ground, the goal, the named
 * points, the zones and the camera; BuildGame1Play adds the Game1 controller on top, and
 * BuildGame1Scene adds the screens. The field has to come first, because the controller looks up
 * its two areas by name among the scene points. Templates are registered only when the lookup
 * finds none, so building the scene again does not repeat that work.
 */
#include "modes/freekick/game1_scene.h"

#include <memory>

#include "content/meshes/goal_frame.h"
#include "content/meshes/goal_net.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/physics/plane_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources.h"
#include "match/area.h"
#include "match/ball.h"
#include "match/ball_physics.h"
#include "match/camera_controller.h"
#include "match/camera_points.h"
#include "match/goal_setup.h"
#include "match/scene_points.h"
#include "modes/freekick/game1.h"
#include "modes/freekick/match_hud_builder.h"
#include "modes/freekick/menu_mac_sonu.h"
#include "modes/freekick/menu_oyun_modu.h"

namespace {

constexpr const char* kDribblingTutorial = "dribbling tutorial";

void AddGround(engine::Scene& scene) {
    const BallPhysics surfaces;
    // The ball's contact rules know the pitch by this name.
    scene.CreateObject("Terrain")->AddComponent<engine::PlaneCollider>()->material = surfaces.grass;
}

void AddGoal(engine::Scene& scene) {
    // Built once: reloading the scene reuses them.
    static const Meshes::GoalNetMesh net = Meshes::GoalNet(Meshes::goal::kClothNetCell);
    static const engine::MeshRef frame = Meshes::GoalFrame();
    engine::Object* goal = scene.CreateObject("goal");
    goal->AddComponent<engine::MeshRenderer>(
        frame,
        std::vector<engine::MaterialRef>{std::make_shared<engine::Material>("goal posts"),
                                         std::make_shared<engine::Material>(
                                             "net frame", glm::vec4(225, 228, 232, 255) / 255.0f)});
    // When no layout can be loaded, a default GoalLayout takes its place, so the goal still gets
    // its physics.
    AddGoalPhysics(*goal, net, LoadGoalLayout().value_or(GoalLayout{}));
}

void AddCamera(engine::Scene& scene) {
    // The camera points are loaded before the CameraController is added to the scene.
    LoadCameraPoints(scene);
    engine::Object* camera = scene.CreateObject("match camera");
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<CameraController>();
}

// A missing point is logged and gives null rather than stopping the build; Game1 checks both area
// pointers before using them.
engine::Transform* Found(engine::Scene& scene, const char* name) {
    engine::Object* object = scene.Find(name);
    if (!object)
        engine::log::Warning(std::string("game1: the scene points have no \"") + name + "\"");
    return object ? &object->transform() : nullptr;
}

Game1* AddController(engine::Scene& scene) {
    engine::Object* object = scene.CreateObject("game");
    object->AddComponent<engine::AudioSource>();
    auto* game = object->AddComponent<Game1>();
    game->clipEffectiveShot = engine::resources::LoadAudio("sounds/effective_shot");
    game->clipGoal = engine::resources::LoadAudio("sounds/goal");
    game->clipClapLong = engine::resources::LoadAudio("sounds/clap_long");
    game->clipClapShort = engine::resources::LoadAudio("sounds/clap_short");
    game->dribblingArea = Found(scene, "dribbling area");
    game->defensiveArea = Found(scene, "defensive area");
    // The second lookup is needed because RegisterSceneTemplates may have just added the template.
    if (!engine::Templates::Find(kDribblingTutorial)) RegisterSceneTemplates();
    game->dribblingTutorial = engine::Templates::Find(kDribblingTutorial);
    // The controller makes its ball from the template when the match starts.
    if (!engine::Templates::Find(Ball::kTemplatePath)) RegisterBallTemplate();
    return game;
}

}  // namespace

void BuildPlayField(engine::Scene& scene) {
    AddGround(scene);
    AddGoal(scene);
    // This must run before AddController, whose Found calls search the scene for these objects.
    LoadScenePoints(scene);
    AddArea(scene);
    AddCamera(scene);
}

Game1* BuildGame1Play(engine::Scene& scene) {
    BuildPlayField(scene);
    return AddController(scene);
}

void BuildGame1Scene(engine::Scene& scene, engine::gui::Stage& stage) {
    BuildGame1Play(scene);
    // The HUD is added first, so the mode screen and the end screen, added after it, lie over it
    // on the stage.
    AddMatchHud(scene, stage);
    AddModeScreen(scene, stage);
    AddMatchEndScreen(scene, stage);
}
