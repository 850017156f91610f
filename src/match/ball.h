#pragma once
// The football of a match scene: a physics body with a separately drawn skin and a ground
// shadow. A shot leaves straight or steers along a ShootoutInfo path point by point before
// physics alone takes over. The scene keeps a registry of its balls and one current ball that
// input, cameras, players and the goal net refer to.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "match/base_object.h"
#include "match/shootout_info.h"

namespace engine {
class MeshRenderer;
class SphereCollider;
class Transform;
}  // namespace engine

class FadeController;

class Ball : public BaseObject {
  public:
    static Ball* current;
    static std::vector<Ball*> balls;
    static constexpr float radius = 0.13f;
    // The template path the balls are made from.
    static constexpr const char* kTemplatePath = "objects/ball";

    engine::Transform* skin = nullptr;
    engine::Transform* shadow = nullptr;
    std::vector<engine::AudioClipRef> kickSounds;
    engine::AudioClipRef clipWhistle, clipPole;
    engine::SphereCollider* bodyCollider = nullptr;
    // Disabled for physics; the goal net feels it.
    engine::SphereCollider* skinCollider = nullptr;
    bool shotAfterDestroy = false;
    std::function<void(Ball*)> OnUpdate;
    bool playerCollision = false;
    bool targetCollision = false;
    float shotStartTime = 0;

    // Instantiates "objects/ball" into the given scene with the skin "textures/ball_<skinID>".
    static Ball* Create(engine::Scene& scene, int skinID, bool isCurrent);
    static void SetCurrent(Ball* ball);
    static void Destroy(Ball* ball, bool remove);
    static void DestroyAll();
    // Forgets the registry without destroying (the scene that held the balls has gone).
    static void ClearRegistry();

    // Caches the components and detaches skin and shadow; safe to call again.
    void Initialize() override;

    void SetSkinTexture(int skinId);
    void ResetHeight();
    void ResetState(const glm::vec2& startPosition);
    void Stop();
    void Shot(const glm::vec3& shotDirection, float shotSpeed, bool isDribbling, bool sound);
    void Shot(const ShootoutInfo& info);
    bool Raycast(const glm::vec2& screenPoint, float sphereRadius) const;
    void PlayKickSound();
    void PlayWhistleSound();
    void PlayPoleSound();
    void UpdateSkinDirection();
    void RotateSkin(float vel);
    void DoDestroy();

    float speed() const;
    glm::vec3 direction() const;
    glm::vec2 direction2d() const;
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& value);
    bool isKinematic() const;
    void SetKinematic(bool value);
    bool isTargetMode() const { return _isTargetMode; }
    bool isDribbling() const { return _isDribbling; }

  protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;

  private:
    bool _useUpRotation = false;
    float _lastDirectionTime = 0;
    bool _shotStart = false;
    bool _isDribbling = false;
    bool _isTargetMode = false;
    bool _yDirectionEnabled = false;
    int _targetPointId = 0;
    std::vector<glm::vec3> _targetPoints;
    float _shotSoundTime = -1000;

    // The ball whose skin the goal net feels, so the net lets go of it when it goes.
    static Ball* _netBall;
    engine::Object* _skinObject = nullptr;
    engine::Object* _shadowObject = nullptr;
    engine::MeshRenderer* _skinRenderer = nullptr;
    FadeController* _skinFade = nullptr;
};

// Registers the "objects/ball" template (body, skin, shadow, audio) with the engine.
void RegisterBallTemplate();
