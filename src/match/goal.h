#pragma once
// The scene's goal: its fixed landmarks, and the net it owns (the cloth, its renderer and
// textures, and the ball the cloth feels). The colliders that stop the ball are children of
// the goal object, laid out by goal_layout.h and put there by AddGoalPhysics (goal_setup.h).

#include <glm/glm.hpp>

#include "data/pitch.h"
#include "engine/component.h"

namespace engine {
class Cloth;
class MeshRenderer;
class SphereCollider;
}  // namespace engine

class Goal : public engine::Component {
  public:
    // The scene's goal; replaced by the next one created, cleared when it goes.
    static Goal* current;

    engine::Cloth* netCloth = nullptr;
    // Its first two materials carry the net textures.
    engine::MeshRenderer* netRenderer = nullptr;

    // Fixed whatever the scene says: the match logic measures everything from them.
    glm::vec2 center{Pitch::kGoalLineX, 0};
    glm::vec2 left{Pitch::kGoalLineX, -Pitch::kPostZ};  // the post on the keeper's left
    glm::vec2 right{Pitch::kGoalLineX, Pitch::kPostZ};
    glm::vec2 direction{-1, 0};  // the way the goal faces, towards the pitch
    glm::vec2 gkPoint = center + direction * 0.6f;
    glm::vec2 penaltyPoint{Pitch::kPenaltySpotX, 0};

    // Off and on again: the net starts over from rest.
    void ResetCloth();
    // "textures/net_1_<skin>" on the first material, "textures/net_2_<skin>" on the second.
    void SetTexture(int skinId);
    void SetCollisionMode(bool continuous);
    // The net feels this sphere (the ball's skin collider) and no other; null feels none.
    void DefineBall(engine::SphereCollider* ballSkin);

  protected:
    void Awake() override;
    void OnDestroy() override;
};
