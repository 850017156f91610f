#include "match/ball.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "match/ball_contact.h"
#include "match/fade_controller.h"
#include "match/geom.h"
#include "match/geom_direction.h"
#include "match/geom_random.h"
#include "match/goal.h"
#include "match/robot_cam.h"
#include "math/cosmetic_random.h"

Ball* Ball::current = nullptr;
std::vector<Ball*> Ball::balls;
Ball* Ball::_netBall = nullptr;

namespace {

constexpr float kKickSoundSpacing = 0.5f;
// Path points within this band of the ball's line still count as ahead or behind.
constexpr float kPathBand = 0.1f;
// A ball this slow and this low comes to rest instead of creeping.
constexpr float kRestSpeed = 0.5f;
constexpr float kRestLift = 0.1f;
// A ball that has died out after a shot in the target challenge fades and goes.
constexpr float kDiedOutSpeed = 1;
constexpr float kRemoveDelay = 2;
constexpr float kFadeSpeed = 0.5f;
// The skin's forward follows the flight this often.
constexpr float kRealignInterval = 0.3f;
constexpr float kSpinDegreesPerRate = 200;
constexpr float kAirborneHeight = 1;
constexpr float kFastSpin = 12;
// Terrain bounces: a weak upward bounce is livened, a strong one left alone.
constexpr float kBounceMin = 0.05f;
constexpr float kBounceMax = 10;
// Downward speed into the grass below which a ball just settles by the grass's own bounce.
constexpr float kBounceImpact = 2;

}  // namespace

// Registry.

Ball* Ball::Create(engine::Scene& scene, int skinID, bool isCurrent) {
    const engine::ObjectTemplate* from = engine::Templates::Find(kTemplatePath);
    if (!from) {
        engine::log::Warning(std::string("Ball: no object template ") + kTemplatePath);
        return nullptr;
    }
    engine::Object* object = scene.Instantiate(*from);
    Ball* ball = object->GetComponent<Ball>();
    if (!ball) {
        engine::log::Warning(std::string("Ball: template ") + kTemplatePath +
                             " has no ball component");
        engine::Destroy(object);
        return nullptr;
    }
    // Inside a scene build Awake comes later; the skin must be known now.
    ball->Initialize();
    ball->SetSkinTexture(skinID);
    if (isCurrent) SetCurrent(ball);
    balls.push_back(ball);
    return ball;
}

void Ball::SetCurrent(Ball* ball) {
    current = ball;
    if (!ball) return;
    if (RobotCam::current) RobotCam::current->eyeTarget = &ball->transform();
    if (Goal::current) {
        Goal::current->DefineBall(ball->skinCollider);
        _netBall = ball;
    }
}

void Ball::Destroy(Ball* ball, bool remove) {
    if (!ball) return;
    if (remove) std::erase(balls, ball);
    if (ball->isDestroy) return;
    ball->isDestroy = true;
    engine::Destroy(&ball->object());
    engine::Destroy(ball->_skinObject);
    engine::Destroy(ball->_shadowObject);
}

void Ball::DestroyAll() {
    for (Ball* ball : balls) Destroy(ball, false);
    balls.clear();
}

void Ball::ClearRegistry() {
    current = nullptr;
    balls.clear();
    _netBall = nullptr;
}

// Set-up.

void Ball::Initialize() {
    BaseObject::Initialize();
    if (!bodyCollider) bodyCollider = GetComponent<engine::SphereCollider>();
    if (!_skinObject) _skinObject = object().FindChild("skin");
    if (!_shadowObject) _shadowObject = object().FindChild("shadow");
    // Detached, so they do not turn with the body; LateUpdate carries them along.
    if (_skinObject) {
        _skinObject->SetParent(nullptr);
        skin = &_skinObject->transform();
        if (!skinCollider) skinCollider = _skinObject->GetComponent<engine::SphereCollider>();
        if (!_skinRenderer) _skinRenderer = _skinObject->GetComponent<engine::MeshRenderer>();
        if (!_skinFade) _skinFade = _skinObject->GetComponent<FadeController>();
    }
    if (_shadowObject) {
        _shadowObject->SetParent(nullptr);
        shadow = &_shadowObject->transform();
    }
    if (skinCollider) skinCollider->enabled = false;
}

void Ball::Awake() {
    Initialize();
    RegisterCall("DoDestroy", [this] { DoDestroy(); });
}

void Ball::OnDestroy() {
    // Nothing may keep pointing at a ball that is gone, however it went.
    if (current == this) current = nullptr;
    std::erase(balls, this);
    if (_netBall == this) {
        if (Goal::current) Goal::current->DefineBall(nullptr);
        _netBall = nullptr;
    }
    if (RobotCam::current && RobotCam::current->eyeTarget == &transform()) {
        RobotCam::current->eyeTarget = nullptr;
    }
    isDestroy = true;
    engine::Destroy(_skinObject);
    engine::Destroy(_shadowObject);
}

void Ball::SetSkinTexture(int skinId) {
    if (!_skinRenderer || _skinRenderer->materials.empty() || !_skinRenderer->materials[0]) return;
    _skinRenderer->materials[0]->mainTexture =
        engine::resources::LoadTexture("textures/ball_" + std::to_string(skinId));
}

// State.

void Ball::ResetHeight() {
    SetHeight(radius);
}

void Ball::ResetState(const glm::vec2& startPosition) {
    Stop();
    SetKinematic(true);
    SetPosition(Geom::V3(startPosition, radius));
}

void Ball::Stop() {
    engine::Rigidbody* body = mRigidbody;
    if (!body || body->isKinematic) return;
    body->SetVelocity(glm::vec3(0));
    body->SetAngularVelocity(glm::vec3(0));
}

glm::vec3 Ball::velocity() const {
    const engine::Rigidbody* body = mRigidbody;
    // A placed or held ball is not flying, whatever the solver derives from its moves.
    if (!body || body->isKinematic) return glm::vec3(0);
    return body->velocity();
}

void Ball::SetVelocity(const glm::vec3& value) {
    if (engine::Rigidbody* body = mRigidbody) body->SetVelocity(value);
}

bool Ball::isKinematic() const {
    const engine::Rigidbody* body = mRigidbody;
    return !body || body->isKinematic;
}

void Ball::SetKinematic(bool value) {
    if (engine::Rigidbody* body = mRigidbody) body->isKinematic = value;
}

float Ball::speed() const {
    return glm::length(velocity());
}

glm::vec3 Ball::direction() const {
    return Geom::Normalize(velocity());
}

glm::vec2 Ball::direction2d() const {
    const glm::vec3 d = direction();
    return {d.x, d.z};
}

// Kicks.

void Ball::Shot(const glm::vec3& shotDirection, float shotSpeed, bool isDribbling, bool sound) {
    const float now = engine::Time::time();
    if (sound && now - _shotSoundTime > kKickSoundSpacing) {
        PlayKickSound();
        _shotSoundTime = now;
    }
    // A new kick ends any earlier path, also one a keeper's catch only held up.
    _isTargetMode = false;
    _useUpRotation = false;
    playerCollision = false;
    targetCollision = false;
    _shotStart = true;
    _lastDirectionTime = 1;
    _isDribbling = isDribbling;
    shotStartTime = now;

    SetKinematic(false);
    if (engine::Rigidbody* body = mRigidbody) {
        body->SetAngularVelocity(glm::vec3(0));
        body->SetVelocity(shotDirection * shotSpeed);
    }
    if (isDribbling) UpdateSkinDirection();
}

void Ball::Shot(const ShootoutInfo& info) {
    const glm::vec3 towards = info.points.size() > 1 ? info.points[1] : position();
    Shot(Geom::Normalize(towards - position()), info.speed, false, true);
    _targetPointId = 1;
    _targetPoints.assign(info.points.begin(), info.points.end());
    _isTargetMode = _targetPoints.size() > 2;
    _yDirectionEnabled = info.yDirectionEnabled;
}

bool Ball::Raycast(const glm::vec2& screenPoint, float sphereRadius) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    return Geom::RayCastSphere(ray.origin, ray.direction, position(), sphereRadius);
}

// Sounds.

void Ball::PlayKickSound() {
    if (!mAudio || kickSounds.empty()) return;
    mAudio->clip = kickSounds[size_t(Cosmetic::Randomize(0, int(kickSounds.size())))];
    mAudio->Play();
}

void Ball::PlayWhistleSound() {
    if (!mAudio) return;
    mAudio->clip = clipWhistle;
    mAudio->Play();
}

void Ball::PlayPoleSound() {
    if (!mAudio) return;
    mAudio->clip = clipPole;
    mAudio->Play();
}

// The skin.

void Ball::UpdateSkinDirection() {
    if (!skin) return;
    const glm::vec3 d = direction();
    const glm::vec3 forward(d.x, 0, d.z);
    if (forward == glm::vec3(0)) return;
    skin->LookAt(skin->position() + forward);
}

void Ball::RotateSkin(float vel) {
    if (!skin) return;
    const float dt = engine::Time::deltaTime();
    _lastDirectionTime += dt;
    if (_lastDirectionTime > kRealignInterval && vel > 1 && !_isDribbling) {
        _lastDirectionTime = 0;
        UpdateSkinDirection();
    }
    float rate = vel;
    glm::vec3 axis(1, 0, 0);  // the skin's own right: rolling
    if (_isDribbling) {
        rate = vel * 1.5f;
    } else if (height() > kAirborneHeight) {
        rate = 3;
        if (vel > kFastSpin) axis = glm::vec3(0, 1, 0);
    } else if (_useUpRotation) {
        rate = std::max(vel * 3, 4.0f);
        axis = glm::vec3(0, 1, 0);
    } else {
        rate = std::clamp(vel, 2.0f, 18.0f);
    }
    const float degrees = dt * kSpinDegreesPerRate * rate;
    skin->SetRotation(skin->rotation() * glm::angleAxis(glm::radians(degrees), axis));
}

void Ball::DoDestroy() {
    Destroy(this, true);
}

// Every frame.

void Ball::Update() {
    if (_isTargetMode && !_isDribbling && !playerCollision) {
        const int count = int(_targetPoints.size());
        const glm::vec3 p = position();
        if (_targetPointId < count &&
            Geom::isBackDirection(Geom::V2(_targetPoints[size_t(_targetPointId)]), Geom::V2(p),
                                  direction2d(), kPathBand)) {
            ++_targetPointId;
            if (_targetPointId < count) {
                const glm::vec3 d = Geom::Normalize(_targetPoints[size_t(_targetPointId)] - p);
                // A low shot keeps its own vertical motion unless the path leads the heights.
                const float y = _yDirectionEnabled ? d.y : direction().y;
                SetVelocity(glm::vec3(d.x, y, d.z) * speed());
            }
        }
        if (_targetPointId >= count - 1) _isTargetMode = false;
    }

    if (shotAfterDestroy && current != this && _shotStart &&
        (speed() < kDiedOutSpeed || height() < 0)) {
        Invoke("DoDestroy", kRemoveDelay);
        shotAfterDestroy = false;
        if (_skinFade) _skinFade->Fade(FadeController::RenderMode::Fade, kFadeSpeed);
    }

    if (OnUpdate) OnUpdate(this);
}

void Ball::LateUpdate() {
    const float v = speed();
    const glm::vec3 p = position();
    if (v > 0 && v < kRestSpeed && p.y < radius + kRestLift) {
        Stop();
    } else if (v > 0) {
        RotateSkin(v);
    }
    if (skin) skin->SetPosition(p);
    if (shadow) shadow->SetPosition({p.x, 0, p.z});
}

// Contacts.

void Ball::OnCollisionEnter(const engine::Collision& collision) {
    engine::Rigidbody* body = mRigidbody;
    // A placed or held ball has no flight to shape.
    if (!body || body->isKinematic) return;
    if (collision.otherName == "Terrain") {
        // Only a ball that came down hard bounces livelier: one kicked up off the grass also
        // touches it anew, and livening soft hops would keep the ball hopping for ever.
        const bool bounced = collision.relativeVelocity.y >= kBounceImpact;
        glm::vec3 v = body->velocity();
        if (bounced && v.y > kBounceMin && v.y < kBounceMax) {
            v.y *= v.y < 1 ? 2.0f : 1.5f;
            body->SetVelocity(v);
        }
        return;
    }
    if (ApplyContactRule(ContactRuleFor(collision.otherName), *body, height())) PlayPoleSound();
    _isTargetMode = false;
    _useUpRotation = speed() < 3;
    UpdateSkinDirection();
}
