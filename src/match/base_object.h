#pragma once
// Common base of the game-play objects of a match scene: the engine components the object
// carries, cached once, and its position and facing in 3D, on the ground and in height.

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {
class Animation;
class Animator;
class AudioSource;
class Collider;
class Renderable;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

class BaseObject : public engine::Component {
  public:
    int id = 0;
    bool isActive = false;
    bool isDestroy = false;
    engine::AudioSource* mAudio = nullptr;
    engine::Animator* mAnimator = nullptr;
    engine::Animation* mAnimation = nullptr;
    engine::Rigidbody* mRigidbody = nullptr;
    engine::Collider* mCollider = nullptr;
    engine::Renderable* mRenderer = nullptr;
    engine::SpriteRenderer* mSprite = nullptr;

    // Fills only the cached fields still empty, so scene data may preset them.
    virtual void Initialize();

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& value);
    glm::vec2 position2d() const;
    void SetPosition2d(const glm::vec2& value);
    float height() const;
    void SetHeight(float value);
    glm::vec3 lookDirection() const;
    void SetLookDirection(const glm::vec3& value);
    glm::vec2 lookDirection2d() const;
    void SetLookDirection2d(const glm::vec2& value);

    void LookAt(const glm::vec3& lookPoint);
    // Stays upright: the point is taken at the object's own height.
    void LookAt(const glm::vec2& lookPoint);
    void LookAt(const glm::vec2& lookPoint, float y);

    float Distance(const glm::vec3& v) const;
    float Distance(const glm::vec2& v) const;
};
