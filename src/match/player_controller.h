#pragma once
// An outfield body of a match in one of three roles: the shooter (runs up and strikes the ball
// when its kicking foot reaches it), a wall player on free kicks, or the dribbling-mode
// defender who shadows the ball along a line in front of the goal and lunges at the shot.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "match/base_player_controller.h"
#include "match/shootout_info.h"

class PlayerController : public BasePlayerController {
  public:
    // The shooter; null when none.
    static PlayerController* current;
    static void SetCurrent(PlayerController* controller);

    bool isWallPlayer = false;
    bool isDefencePlayer = false;
    glm::vec2 playerLPoint{0};
    glm::vec2 playerRPoint{0};

    void ResetState(const glm::vec2& startPosition);
    void Run(const ShootoutInfo& info);
    void SadnessAnim();
    void EnjoyAnim();
    void WallAnim();
    void JumpAnim();
    void UpdateAnimDuration();
    void ShotLoop();
    void AnimLoop();
    void BallTraceLoop();
    void BallAttackLoop();
    void CollisionLoop();
    void OnTouchBall(engine::Transform* bone);

    // The lunge at a ball meeting the defender's plane reach metres away on the given side
    // (Geom::left or Geom::right) at the given height.
    static std::string LungeState(int side, float reach, float height);

    bool isReady() const { return _isReady; }
    bool attackOk() const { return _attackOk; }
    float animDuration() const { return _animDuration; }
    const std::vector<glm::vec2>& guardPoints() const { return _points; }

  protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    // The block credit, a second after the first touch, unless the shot went in meanwhile.
    void CreditSave();

    float _animDuration = 0.15f;
    glm::vec2 _lastTarget{0};
    std::vector<glm::vec2> _points;
    bool _attackOk = false;
    bool _isReady = false;
    glm::vec3 _shotTarget{0};
    ShootoutInfo _info;
    float _collisionTime = -1000;
    bool _savedTriggerOk = false;
};
