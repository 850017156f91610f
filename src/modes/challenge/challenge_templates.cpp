/*
 * Builds the challenge's objects in code, with one build function registered under each template
 * path. Each function fills the root it is given with colliders, sprites and child objects. The
 * target, block and points builders also add the controller and hand it its renderers, textures or
 * sounds directly. BuildDrink and BuildModel share BuildBlock and differ in mesh, size and art.
 */
#include "modes/challenge/challenge_templates.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "modes/challenge/block_controller.h"
#include "modes/challenge/point_controller.h"
#include "modes/challenge/target_controller.h"

namespace {

using engine::resources::LoadTexture;

// Side of the square board. Its half, 0.45, is what the trigger radius below stays under.
constexpr float kTargetSize = 0.9f;
// A little smaller than the board: a ball must really be on it.
constexpr float kTargetReach = 0.4f;
// The swing goes this far to each side, so 50 degrees from end to end.
constexpr float kSwingDegrees = 25;
constexpr float kSwingCycle = 2;
constexpr float kTurnCycle = 3;
// Keeps the flat shadow off the ground plane, where the two would share a depth and flicker.
constexpr float kShadowLift = 0.01f;

glm::quat AboutY(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

// Makes a looping clip with one track of rotations about y, given as pairs of time and degrees.
// The track finds its object by name, so the board must be created under kBoardName. The first and
// last keys need the same pose, or the loop jumps.
engine::AnimationClipRef Clip(const char* name, float length,
                              std::initializer_list<std::pair<float, float>> keys) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = true;
    engine::ClipTrack track;
    track.bone = TargetController::kBoardName;
    for (const auto& [time, degrees] : keys) track.keys.push_back({time, AboutY(degrees)});
    clip->tracks.push_back(std::move(track));
    return clip;
}

void BuildTarget(engine::Object& root) {
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    trigger->radius = kTargetReach;
    trigger->isTrigger = true;
    // The board is a child so that the clips turn it alone, while the trigger on the root stays
    // put.
    engine::Object* board = root.scene().CreateObject(TargetController::kBoardName, &root);
    // The board faces the pitch: the sprite's -z turned to -x.
    board->transform().SetLocalRotation(AboutY(90));
    auto* sprite = board->AddComponent<engine::SpriteRenderer>();
    sprite->faceCamera = false;
    sprite->size = glm::vec2(kTargetSize);
    auto* animation = root.AddComponent<engine::Animation>();
    const float s = kSwingCycle, w = kSwingDegrees;
    // With a cycle of 2 and 25 degrees, the keys fall at 0, 0.5, 1, 1.5 and 2 with angles 0, 25,
    // 0, -25 and 0.
    animation->AddClip(Clip("swing", s, {{0, 0}, {s / 4, w}, {s / 2, 0}, {3 * s / 4, -w}, {s, 0}}),
                       "swing");
    const float t = kTurnCycle;
    // Quarter steps show which way round to go. 0 and 360 degrees are the same pose, so those two
    // keys alone would give no turn to follow.
    animation->AddClip(
        Clip("turn", t, {{0, 0}, {t / 4, 90}, {t / 2, 180}, {3 * t / 4, 270}, {t, 360}}), "turn");
    auto* target = root.AddComponent<TargetController>();
    target->mSprite = sprite;
    for (int n = 1; n <= 3; ++n)
        target->textures.push_back(LoadTexture("textures/challenge_target_" + std::to_string(n)));
    target->flare = engine::Templates::Find("objects/flare");
}

engine::SpriteRenderer* AddShadow(engine::Object& root, glm::vec2 size) {
    engine::Object* shadow = root.scene().CreateObject("shadow", &root);
    shadow->transform().SetLocalPosition({0, kShadowLift, 0});
    // An upright sprite laid flat by a quarter turn about x; faceCamera is off below so that it
    // stays flat.
    shadow->transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    auto* sprite = shadow->AddComponent<engine::SpriteRenderer>();
    sprite->faceCamera = false;
    sprite->size = size;
    sprite->sprite = LoadTexture("textures/shadow");
    sprite->color = glm::vec4(1, 1, 1, 0.6f);
    sprite->castShadows = false;
    return sprite;
}

// The obstacle's body stands on the ground at the root.
void BuildBlock(engine::Object& root, BlockType type, const engine::MeshRef& mesh,
                const glm::vec3& size, const char* art, int designs) {
    auto* collider = root.AddComponent<engine::BoxCollider>();
    collider->size = size;
    // Raised by half the height so that the box rests on the root: a 0.9 high cooler gets its
    // centre at 0.45 and spans 0 to 0.9.
    collider->center = {0, size.y / 2, 0};
    engine::Object* body = root.scene().CreateObject("body", &root);
    body->transform().SetLocalPosition({0, size.y / 2, 0});
    // Each call makes its own material, while the mesh is shared, because
    // BlockController::Initialize overwrites the material's texture.
    auto material = std::make_shared<engine::Material>(art);
    auto* renderer =
        body->AddComponent<engine::MeshRenderer>(mesh, std::vector<engine::MaterialRef>{material});
    auto* block = root.AddComponent<BlockController>();
    block->type = type;
    block->body = renderer;
    // A square 1.6 times the wider horizontal side: 0.96 for the cooler, 1.12 for the cut-out.
    block->shadow = AddShadow(root, glm::vec2(std::max(size.x, size.z) * 1.6f));
    // Texture names count from 1, so 3 designs load the art name with _1, _2 and _3, and those
    // files must exist.
    for (int n = 1; n <= designs; ++n)
        block->textures.push_back(LoadTexture(std::string(art) + "_" + std::to_string(n)));
}

void BuildDrink(engine::Object& root) {
    // A drinks cooler at the side of the pitch, brought on.
    static const engine::MeshRef mesh = engine::meshes::Cylinder(0.3f, 0.9f);
    // The collider is a box around the cylinder: radius 0.3 makes it 0.6 wide and deep.
    BuildBlock(root, BlockType::drink, mesh, {0.6f, 0.9f, 0.6f}, "textures/challenge_drink", 3);
}

void BuildModel(engine::Object& root) {
    // A player-sized cut-out board, across the line of fire.
    // Built across x: the spot's quarter turn stands it facing the shooter.
    static const engine::MeshRef mesh = engine::meshes::Box({0.7f, 1.8f, 0.08f});
    BuildBlock(root, BlockType::model, mesh, {0.7f, 1.8f, 0.08f}, "textures/challenge_model", 2);
}

void BuildPoint(engine::Object& root) {
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite->size = {1.6f, 0.8f};
    sprite->castShadows = false;
    root.AddComponent<engine::AudioSource>();
    auto* points = root.AddComponent<PointController>();
    points->clip = engine::resources::LoadAudio("sounds/xp");
    // Loaded in rising order, so index 0 holds number 1.
    for (int n = 1; n <= 3; ++n)
        points->sprites.push_back(LoadTexture("textures/challenge_points_" + std::to_string(n)));
}

void BuildFlare(engine::Object& root) {
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite->size = glm::vec2(1.6f);
    sprite->sprite = LoadTexture("gui/glow");
    sprite->castShadows = false;
}

}  // namespace

// The flare goes first because BuildTarget looks it up by path. The block paths come from
// TemplatePath, the same source BlockController::Create uses for its lookup.
void RegisterChallengeTemplates() {
    engine::Templates::Register("objects/flare", BuildFlare);
    engine::Templates::Register(TargetController::kTemplatePath, BuildTarget);
    engine::Templates::Register(BlockController::TemplatePath(BlockType::drink), BuildDrink);
    engine::Templates::Register(BlockController::TemplatePath(BlockType::model), BuildModel);
    engine::Templates::Register(PointController::kTemplatePath, BuildPoint);
}
