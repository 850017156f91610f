/*
 * Shows the points won as a sprite that rises, fades and removes itself. Spawn makes the object
 * from its template and calls Setup, which picks the sprite, plays the sound and sets the flag
 * that lets Update move it.
 */
#include "modes/challenge/point_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "match/geom.h"

namespace {

constexpr float kTowardsCamera = 0.5f;
constexpr float kRiseSpeed = 3;
constexpr float kFadeSpeed = 0.5f;
constexpr float kGoneAlpha = 0.01f;

}  // namespace

void PointController::Spawn(engine::Scene& scene, const glm::vec3& at, int point) {
    const engine::ObjectTemplate* from = engine::Templates::Find(kTemplatePath);
    if (!from) return;
    if (auto* points = scene.Instantiate(*from)->GetComponent<PointController>())
        points->Setup(at, point);
}

void PointController::Setup(const glm::vec3& startPosition, int point) {
    BaseObject::Initialize();
    _start = true;
    // Three points use sprites[2]; a number without an entry leaves the template's sprite in
    // place.
    if (mSprite && point >= 1 && point <= int(sprites.size()))
        mSprite->sprite = sprites[size_t(point - 1)];
    if (mAudio && clip) {
        mAudio->clip = clip;
        mAudio->Play();
    }
    const engine::Camera* camera = engine::Camera::main();
    const glm::vec3 eye = camera ? camera->transform().position() : startPosition;
    // Shifts the sprite half a unit from the hit towards the camera.
    SetPosition(Geom::MovePoint(startPosition, eye, kTowardsCamera));
}

void PointController::Update() {
    if (!_start) return;
    const float dt = engine::Time::deltaTime();
    SetPosition(position() + glm::vec3(0, kRiseSpeed * dt, 0));
    if (!mSprite) return;
    // From an alpha of 1 it passes the 0.01 limit after about 1.98 seconds, having risen almost 6
    // units.
    mSprite->color.a -= kFadeSpeed * dt;
    if (mSprite->color.a < kGoneAlpha) {
        _start = false;
        engine::Destroy(&object());
    }
}
