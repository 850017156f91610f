/*
 * Makes the challenge's targets, brings them up after a random delay and answers the ball's hits.
 * Create adds a target to the shared objects list and initializes it hidden; StartAnim later shows
 * it and sets it moving. A trigger contact with a ball leads to Hit, which hides the target,
 * spawns the points and tells the listener.
 */
#include "modes/challenge/target_controller.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/contact.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "match/ball.h"
#include "match/geom_random.h"
#include "modes/challenge/point_controller.h"
#include "stadium/destroyer.h"

std::vector<TargetController*> TargetController::objects;

namespace {

constexpr float kShowStep = 0.1f;
constexpr float kFlareTime = 0.2f;

void Remove(TargetController* target) {
    auto& list = TargetController::objects;
    // Does nothing for a target no longer listed, so Destroy and OnDestroy may both call it.
    list.erase(std::remove(list.begin(), list.end(), target), list.end());
}

}  // namespace

TargetController* TargetController::Create(engine::Scene& scene, TargetType type) {
    const engine::ObjectTemplate* from = engine::Templates::Find(kTemplatePath);
    if (!from) {
        engine::log::Warning(std::string("challenge: no template ") + kTemplatePath);
        return nullptr;
    }
    engine::Object* object = scene.Instantiate(*from);
    auto* target = object->GetComponent<TargetController>();
    if (!target) return nullptr;
    objects.push_back(target);
    // Set before Initialize, which picks the texture by type.
    target->type = type;
    target->Initialize();
    return target;
}

void TargetController::Destroy(TargetController* target, bool remove) {
    if (!target) return;
    // Comes before the isDestroy test, so a target already marked can still be taken off the list.
    if (remove) Remove(target);
    if (target->isDestroy) return;
    target->isDestroy = true;
    engine::Destroy(&target->object());
}

void TargetController::DestroyAll() {
    // Loops over a copy, because OnDestroy also erases from objects, and that would invalidate the
    // loop's iterators.
    const std::vector<TargetController*> all = objects;
    for (TargetController* target : all) Destroy(target, false);
    objects.clear();
}

void TargetController::Awake() {
    RegisterCall("StartAnim", [this] { StartAnim(); });
}

void TargetController::OnDestroy() {
    Remove(this);
}

void TargetController::Initialize() {
    BaseObject::Initialize();
    Show(false);
    // When a target comes up is part of the play, so it is drawn from the logic stream.
    Invoke("StartAnim", float(Geom::Randomize(1, 10)) * kShowStep);
    if (mSprite && size_t(type) < textures.size()) mSprite->sprite = textures[size_t(type)];
}

void TargetController::Show(bool visible) {
    if (mSprite) mSprite->enabled = visible;
    // The collider goes with the picture, so a hidden target cannot be hit.
    if (mCollider) mCollider->enabled = visible;
}

void TargetController::StartAnim() {
    Show(true);
    if (mAnimation) mAnimation->Play(type == TargetType::t3 ? "turn" : "swing");
}

void TargetController::StopAnim() {
    if (mAnimation) mAnimation->Stop();
}

void TargetController::OnTriggerEnter(const engine::TriggerHit& hit) {
    if (Ball* ball = hit.other ? hit.other->GetComponent<Ball>() : nullptr) Hit(*ball);
}

void TargetController::Hit(Ball& ball) {
    // No points for a ball that is inactive or has touched a player, nor on a target already being
    // destroyed.
    if (isDestroy || !ball.isActive || ball.playerCollision) return;
    StopAnim();
    Show(false);
    ball.targetCollision = true;
    engine::Scene& here = object().scene();
    PointController::Spawn(here, position(), point());
    if (flare) {
        engine::Object* effect = here.Instantiate(*flare);
        effect->transform().SetPosition(position());
        // The effect carries its own Destroyer, given 0.2 seconds and the effect itself as the
        // object to remove.
        effect->AddComponent<Destroyer>(kFlareTime, std::vector<engine::Object*>{effect});
    }
    // Kept last, after the hit is fully recorded, since the listener may destroy this target.
    if (onCollisionEnter) onCollisionEnter(this);
}
