#pragma once
// What every animated footballer shares: his rig's bones, match counters, his kit and colours,
// a head that turns to a point of interest within natural limits, which body part touched
// the ball, and thin wrappers over the animator.

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "data/player.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/material.h"
#include "match/direction_sets.h"
#include "match/motion_controller.h"

namespace engine {
class BoxCollider;
}
class CameraController;
class FadeController;
class Team;

class BasePlayerController : public MotionController {
  public:
    int saved = 0;
    int shot = 0;
    int score = 0;
    // Shots struck at him in this match (keeper); a forfeited turn is none.
    int faced = 0;
    engine::Transform* head = nullptr;
    engine::Transform* pelvis = nullptr;
    engine::Transform* lhand = nullptr;
    engine::Transform* rhand = nullptr;
    engine::Transform* lfoot = nullptr;
    engine::Transform* rfoot = nullptr;
    VectorData vector;
    FadeController* fc = nullptr;
    Team* team = nullptr;
    PlayerPtr data;

    void Initialize() override;
    // Dresses the player for the team and hands the animator its controller, disabled until
    // the player is placed.
    void Setup(Team* t, PlayerPtr p, engine::AnimatorControllerRef a);

    // The first material of the "body" renderer whose name contains id; null if none.
    engine::Material* GetMat(std::string_view id) const;
    void SetMatColor(std::string_view id, const glm::vec4& color);
    void SetMatTexture(std::string_view id, engine::TextureRef texture);

    // Zero lets the head follow the animation.
    void SetLookTarget(const glm::vec3& target) { _lookTarget = target; }
    // After the animation has been applied, each frame.
    void HeadLookLoop();

    // The body part whose collider other touches; null when none does.
    engine::Transform* GetTouchedBone(const engine::Collider* other) const;
    // Every body part other touches, in the order of the body's colliders.
    std::vector<engine::Transform*> GetTouchedBones(const engine::Collider* other) const;
    bool IsTouchBone(const engine::Collider* other,
                     std::span<engine::Transform* const> bones) const;

    // Zero when the ray does not meet the plane ahead of its start.
    static glm::vec3 GetPlanePoint(const glm::vec3& rayPoint, const glm::vec3& rayDirection,
                                   const glm::vec3& planePoint, const glm::vec3& planeDirection);
    // The plane through the player's own position.
    glm::vec3 GetPlanePoint(const glm::vec3& rayPoint, const glm::vec3& rayDirection,
                            const glm::vec3& planeDirection) const;

    void PlayAnim(std::string_view anim, int layer = 0);
    bool IsCurrentAnim(std::initializer_list<std::string_view> anims) const;
    bool IsCurrentAnim(int layer, std::initializer_list<std::string_view> anims) const;
    // In that state and not yet past its end.
    bool AnimIsPlaying(std::string_view anim, int layer = 0) const;
    void AnimSetTrigger(std::string_view param);
    void AnimSetBool(std::string_view param, bool value);
    bool AnimGetBool(std::string_view param) const;

    bool isGkPlayer() const;
    static CameraController* cam();
    // Measured from the animation's root motion.
    float avatarSpeed() const;
    glm::vec2 avatarMoveDirection() const;

  protected:
    std::vector<engine::BoxCollider*> _colliders;
    glm::vec3 _handHoldPoint{0};
    glm::vec3 _lookTarget{0};
    glm::quat _headRotation{1, 0, 0, 0};
    glm::quat _headEuler1{1, 0, 0, 0};
    glm::quat _headEuler2{1, 0, 0, 0};
};
