// The "objects/ball" template: the physical ball (collider, body, audio, Ball) with two
// children that Ball detaches at creation, the drawn "skin" and the ground "shadow".

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_source.h"
#include "engine/object_template.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "match/ball.h"
#include "match/ball_physics.h"
#include "match/fade_controller.h"

namespace {

// A little bigger than the ball, so the net shows the ball's print rather than cutting it.
constexpr float kSkinColliderRadius = 0.15f;
// The shadow is a touch wider than the ball and lies just above the grass it darkens.
constexpr float kShadowSize = 0.34f;
constexpr float kShadowLift = 0.01f;
constexpr float kShadowAlpha = 0.55f;
constexpr float kBounciness = 1 / 1.5f;

const engine::MeshRef& SkinMesh() {
    static const engine::MeshRef mesh = engine::meshes::Sphere(Ball::radius, 32, 20);
    return mesh;
}

void BuildSkin(engine::Object& skin) {
    auto material = std::make_shared<engine::Material>("ball");
    material->mainTexture = engine::resources::LoadTexture("textures/ball_1");
    skin.AddComponent<engine::MeshRenderer>(SkinMesh(), std::vector<engine::MaterialRef>{material});
    auto* collider = skin.AddComponent<engine::SphereCollider>();
    collider->radius = kSkinColliderRadius;
    collider->enabled = false;
    skin.AddComponent<FadeController>();
}

void BuildShadow(engine::Object& shadow) {
    engine::Object* disc = shadow.scene().CreateObject("disc", &shadow);
    disc->transform().SetLocalPosition({0, kShadowLift, 0});
    // The sprite faces its -z; turned to face the sky.
    disc->transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    auto* sprite = disc->AddComponent<engine::SpriteRenderer>();
    sprite->faceCamera = false;
    sprite->size = glm::vec2(kShadowSize);
    sprite->sprite = engine::resources::LoadTexture("textures/shadow");
    sprite->color = glm::vec4(1, 1, 1, kShadowAlpha);
    sprite->castShadows = false;
}

void BuildBall(engine::Object& root) {
    root.transform().SetPosition({0, Ball::radius, 0});
    auto* collider = root.AddComponent<engine::SphereCollider>();
    auto* body = root.AddComponent<engine::Rigidbody>();
    BallPhysics().ApplyTo(*body, *collider);
    // Ball livens every hard bounce on the pitch by half again; this keeps the pitch's bounce
    // at what the grass gives a plain ball instead of a ball that bounces for ever.
    collider->material.bounciness = kBounciness;
    // Placed, not dropped: it rests where the mode puts it until kicked.
    body->isKinematic = true;
    root.AddComponent<engine::AudioSource>();

    auto* ball = root.AddComponent<Ball>();
    for (const char* kick : {"sounds/kick_1", "sounds/kick_2", "sounds/kick_3"}) {
        if (engine::AudioClipRef clip = engine::resources::LoadAudio(kick)) {
            ball->kickSounds.push_back(clip);
        }
    }
    ball->clipWhistle = engine::resources::LoadAudio("sounds/whistle");
    ball->clipPole = engine::resources::LoadAudio("sounds/post");

    BuildSkin(*root.scene().CreateObject("skin", &root));
    BuildShadow(*root.scene().CreateObject("shadow", &root));
}

}  // namespace

void RegisterBallTemplate() {
    engine::Templates::Register(Ball::kTemplatePath, BuildBall);
}
