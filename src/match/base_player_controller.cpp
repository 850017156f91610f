/*
 * Ties a footballer's rig to the game: it finds the bones, turns the child box colliders into
 * touch sensors, dresses the body and steers the head. Initialize must run before the rest, as it
 * caches the bones and colliders that HeadLookLoop and the touch tests read; Setup then hands the
 * controller to the animator. SetLookTarget only stores a point, and HeadLookLoop later eases the
 * head towards it. The animator wrappers do nothing, or answer false or zero, when there is no
 * animator.
 */
#include "match/base_player_controller.h"

#include <algorithm>

#include "content/players/dress_player.h"
#include "content/players/footballer.h"
#include "context/team.h"
#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "match/camera_controller.h"
#include "match/fade_controller.h"
#include "match/geom.h"
#include "match/look_rotation.h"
#include "math/cosmetic_random.h"

namespace {

constexpr glm::vec3 kHandHoldPoint{-0.13f, 0.13f, 0};
constexpr float kFieldPlayerScale = 0.9f;
// Our rig's head bone shares the look rotation's axes, so no correction is needed between them.
const glm::quat kHeadEuler1{1, 0, 0, 0};
const glm::quat kHeadEuler2{1, 0, 0, 0};

constexpr float kMinLookGroundDistance = 1;
constexpr float kMaxLookHeight = 4;
constexpr float kMinLookHeight = 0.75f;
// Degrees to either side of the body's facing.
constexpr float kMaxHeadTurn = 70;
constexpr float kHeadTurnRate = 10;

// Distances from the other collider's origin, a cheap filter before the box test: first to the
// pelvis, then to each body part.
constexpr float kTouchReach = 1.8f;
constexpr float kBoneReach = 0.9f;

// Boxes overlap only when they do so on all three axes; a shared face counts as touching.
bool Intersects(const engine::Bounds& a, const engine::Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

}  // namespace

void BasePlayerController::Initialize() {
    // Comes first, since the bone lookups below use the animator it caches.
    BaseObject::Initialize();
    if (mAnimator) {
        head = mAnimator->GetBoneTransform("head");
        pelvis = mAnimator->GetBoneTransform("pelvis");
        lhand = mAnimator->GetBoneTransform("Hand.L");
        rhand = mAnimator->GetBoneTransform("Hand.R");
        lfoot = mAnimator->GetBoneTransform("Foot.L");
        rfoot = mAnimator->GetBoneTransform("Foot.R");
    } else {
        engine::log::Warning("player " + name() + " has no animator: no bones");
    }
    // Emptied so that a second Initialize does not list the same boxes twice.
    _colliders.clear();
    // Only the children are searched, so a collider on the player's own object is left as it is.
    for (engine::Object* child : object().children()) {
        for (engine::BoxCollider* collider :
             child->GetComponentsInChildren<engine::BoxCollider>()) {
            collider->enabled = true;
            collider->isTrigger = true;
            // A kinematic body is not pushed about by forces, so the part stays where the rig puts
            // it.
            if (auto* body = collider->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
            _colliders.push_back(collider);
        }
    }
    _lookTarget = glm::vec3(0);
    _headRotation = glm::quat(1, 0, 0, 0);
    _headEuler1 = kHeadEuler1;
    _headEuler2 = kHeadEuler2;
    _handHoldPoint = kHandHoldPoint;
    if (!fc) fc = AddComponent<FadeController>();
}

void BasePlayerController::Setup(Team* t, PlayerPtr p, engine::AnimatorControllerRef a) {
    team = t;
    data = std::move(p);
    if (mAnimator) {
        mAnimator->SetController(std::move(a));
        mAnimator->enabled = false;
    }
    SetPosition(glm::vec3(0));

    Players::Kit kit;
    // isGkPlayer compares this object with team->gkPlayer, so the team must already name its
    // keeper when Setup runs; otherwise he gets a field player's kit and the 0.9 scale.
    kit.keeper = isGkPlayer();
    if (kit.keeper) {
        const bool home = team && team->isHomeTeam();
        kit.keeperColor = Players::KeeperJerseyColor(home, Cosmetic::Randomize(0, 2) == 0);
    }
    transform().SetLocalScale(glm::vec3(kit.keeper ? 1 : kFieldPlayerScale));
    if (!Players::DressPlayer(&object(), team ? team->data.get() : nullptr, data.get(), kit))
        engine::log::Warning("player " + name() + " has no body to dress");
}

engine::Material* BasePlayerController::GetMat(std::string_view id) const {
    engine::SkinnedMeshRenderer* body = Players::BodyRenderer(&object());
    return body ? body->FindMaterial(id) : nullptr;
}

void BasePlayerController::SetMatColor(std::string_view id, const glm::vec4& color) {
    if (engine::Material* material = GetMat(id)) material->color = color;
}

void BasePlayerController::SetMatTexture(std::string_view id, engine::TextureRef texture) {
    if (engine::Material* material = GetMat(id)) material->mainTexture = std::move(texture);
}

void BasePlayerController::HeadLookLoop() {
    if (!head) return;
    if (_lookTarget == glm::vec3(0)) {
        // With no target the animated pose is recorded, so a later target is eased to from where
        // the head really is.
        _headRotation = head->rotation() * _headEuler2;
        return;
    }
    const glm::vec3 h = head->position();
    const glm::vec2 h2 = Geom::V2(h);
    const glm::vec2 facing = lookDirection2d();
    glm::vec3 target = _lookTarget;
    // A target closer than 1 along the ground would tip the head steeply, so it is moved out to 1
    // at head height: with the head at 1.6, a ball 0.3 ahead at height 0 becomes a point 1 ahead
    // at 1.6.
    if (glm::distance(Geom::V2(target), h2) < kMinLookGroundDistance) {
        // Straight above or below the head has no ground direction: look out along the body.
        const bool overHead = glm::distance(Geom::V2(target), h2) < 1e-4f;
        const glm::vec2 towards = overHead ? h2 + facing : Geom::V2(target);
        target = Geom::V3(Geom::MovePoint(h2, towards, kMinLookGroundDistance), h.y);
    }
    target.y = std::min(target.y, kMaxLookHeight);
    // Low targets are raised to 0.75, so a standing player does not drop his head to a ball on the
    // grass; a head already at or below that height may look lower.
    if (target.y < kMinLookHeight && h.y > kMinLookHeight) target.y = kMinLookHeight;

    glm::vec3 d = Geom::Normalize(target - h);
    const glm::vec2 ground = Geom::V2(d);
    if (Geom::PointsAngle(h2 + facing, h2 + ground, h2) > kMaxHeadTurn) {
        // Past the limit the head stops at 70 degrees on the target's side: a ball 120 degrees to
        // the left is watched at 70 to the left. The up or down part is kept.
        const glm::vec2 limited = Geom::RotateDirection(
            facing, float(Geom::GetTurnDirection(facing, ground)) * kMaxHeadTurn);
        d = glm::vec3(limited.x, d.y, limited.y);
    }
    // Closes a share of the remaining turn: a step of 0.02 s gives 0.2, and from 0.1 s up it is
    // the whole turn, never more.
    const float t = std::min(1.0f, engine::Time::deltaTime() * kHeadTurnRate);
    _headRotation = glm::slerp(_headRotation, LookRotation(d, _headRotation), t);
    // The smoothed value is kept in _headRotation, because the animation sets the bone afresh
    // before the next call.
    head->SetRotation(_headRotation * _headEuler1);
}

engine::Transform* BasePlayerController::GetTouchedBone(const engine::Collider* other) const {
    const std::vector<engine::Transform*> touched = GetTouchedBones(other);
    return touched.empty() ? nullptr : touched.front();
}

std::vector<engine::Transform*> BasePlayerController::GetTouchedBones(
    const engine::Collider* other) const {
    std::vector<engine::Transform*> touched;
    if (!other || !pelvis) return touched;
    const glm::vec3 at = other->transform().position();
    if (glm::distance(at, pelvis->position()) >= kTouchReach) return touched;
    for (engine::BoxCollider* collider : _colliders) {
        if (glm::distance(at, collider->transform().position()) < kBoneReach &&
            Intersects(other->bounds(), collider->bounds()))
            touched.push_back(&collider->transform());
    }
    return touched;
}

bool BasePlayerController::IsTouchBone(const engine::Collider* other,
                                       std::span<engine::Transform* const> bones) const {
    if (!other) return false;
    for (engine::BoxCollider* collider : _colliders) {
        // Bones are matched by pointer to the transform that carries the collider, so a bone
        // without its own box never matches. No distance filter is applied here.
        const bool listed =
            std::find(bones.begin(), bones.end(), &collider->transform()) != bones.end();
        if (listed && Intersects(other->bounds(), collider->bounds())) return true;
    }
    return false;
}

glm::vec3 BasePlayerController::GetPlanePoint(const glm::vec3& rayPoint,
                                              const glm::vec3& rayDirection,
                                              const glm::vec3& planePoint,
                                              const glm::vec3& planeDirection) {
    glm::vec3 point(0);
    Geom::RayCastPlaneIntersect(rayPoint, rayDirection, planePoint, planeDirection, point);
    return point;
}

glm::vec3 BasePlayerController::GetPlanePoint(const glm::vec3& rayPoint,
                                              const glm::vec3& rayDirection,
                                              const glm::vec3& planeDirection) const {
    return GetPlanePoint(rayPoint, rayDirection, position(), planeDirection);
}

void BasePlayerController::PlayAnim(std::string_view anim, int layer) {
    if (mAnimator) mAnimator->Play(anim, layer);
}

bool BasePlayerController::IsCurrentAnim(std::initializer_list<std::string_view> anims) const {
    return IsCurrentAnim(0, anims);
}

bool BasePlayerController::IsCurrentAnim(int layer,
                                         std::initializer_list<std::string_view> anims) const {
    if (!mAnimator) return false;
    const std::string& current = mAnimator->GetCurrentStateName(layer);
    return std::find(anims.begin(), anims.end(), current) != anims.end();
}

bool BasePlayerController::AnimIsPlaying(std::string_view anim, int layer) const {
    return mAnimator && mAnimator->GetCurrentStateName(layer) == anim &&
           mAnimator->normalizedTime(layer) < 1;
}

void BasePlayerController::AnimSetTrigger(std::string_view param) {
    if (mAnimator) mAnimator->SetTrigger(param);
}

void BasePlayerController::AnimSetBool(std::string_view param, bool value) {
    if (mAnimator) mAnimator->SetBool(param, value);
}

bool BasePlayerController::AnimGetBool(std::string_view param) const {
    return mAnimator && mAnimator->GetBool(param);
}

bool BasePlayerController::isGkPlayer() const {
    // The keeper class derives from this one alone, so both share one address.
    return team && team->gkPlayer &&
           static_cast<const void*>(team->gkPlayer) == static_cast<const void*>(this);
}

CameraController* BasePlayerController::cam() {
    return CameraController::current;
}

float BasePlayerController::avatarSpeed() const {
    return mAnimator ? glm::length(mAnimator->velocity()) : 0.0f;
}

glm::vec2 BasePlayerController::avatarMoveDirection() const {
    if (!mAnimator) return glm::vec2(0);
    // Normalised before the height is dropped, so vertical motion shortens the result: (3, 4, 0)
    // gives (0.6, 0).
    return Geom::V2(Geom::Normalize(mAnimator->velocity()));
}
