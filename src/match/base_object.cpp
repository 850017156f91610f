/*
 * Gives match objects one place to cache their engine components and to read or write their
 * transform. Initialize looks up the components; the position and facing accessors keep no copy,
 * so they go to the transform and see moves made elsewhere. In the 2D forms a glm::vec2 lies on
 * the ground, its y holding world z.
 */
#include "match/base_object.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite_renderer.h"

namespace {

template <typename T>
void FillMissing(const engine::Component& owner, T*& field) {
    // Calling Initialize again looks up only what is still null.
    if (!field) field = owner.GetComponent<T>();
}

}  // namespace

void BaseObject::Initialize() {
    isActive = true;
    isDestroy = false;
    FillMissing(*this, mAudio);
    FillMissing(*this, mAnimator);
    FillMissing(*this, mAnimation);
    FillMissing(*this, mRigidbody);
    FillMissing(*this, mCollider);
    FillMissing(*this, mRenderer);
    FillMissing(*this, mSprite);
}

glm::vec3 BaseObject::position() const {
    return transform().position();
}

void BaseObject::SetPosition(const glm::vec3& value) {
    transform().SetPosition(value);
}

glm::vec2 BaseObject::position2d() const {
    const glm::vec3 p = position();
    return {p.x, p.z};
}

void BaseObject::SetPosition2d(const glm::vec2& value) {
    SetPosition({value.x, position().y, value.y});
}

float BaseObject::height() const {
    return position().y;
}

void BaseObject::SetHeight(float value) {
    const glm::vec3 p = position();
    SetPosition({p.x, value, p.z});
}

glm::vec3 BaseObject::lookDirection() const {
    return transform().forward();
}

void BaseObject::SetLookDirection(const glm::vec3& value) {
    // LookAt takes a point, so the direction is laid off from the object's own position.
    transform().LookAt(position() + value);
}

glm::vec2 BaseObject::lookDirection2d() const {
    // The vertical part is dropped without normalising, so a tilted object gives a shorter vector.
    const glm::vec3 f = lookDirection();
    return {f.x, f.z};
}

void BaseObject::SetLookDirection2d(const glm::vec2& value) {
    // The vertical part of the present facing is carried over.
    SetLookDirection({value.x, lookDirection().y, value.y});
}

void BaseObject::LookAt(const glm::vec3& lookPoint) {
    transform().LookAt(lookPoint);
}

void BaseObject::LookAt(const glm::vec2& lookPoint) {
    LookAt(lookPoint, height());
}

void BaseObject::LookAt(const glm::vec2& lookPoint, float y) {
    LookAt(glm::vec3(lookPoint.x, y, lookPoint.y));
}

float BaseObject::Distance(const glm::vec3& v) const {
    return glm::distance(position(), v);
}

float BaseObject::Distance(const glm::vec2& v) const {
    // Height is ignored: a point 3 above the object's spot is 0 away.
    return glm::distance(position2d(), v);
}
