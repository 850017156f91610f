#pragma once
// The goalkeeper: handed a shot before the kick, it predicts where the ball will cross its own
// line, decides whether it reacts normally, slowly or dives the wrong way, side-steps, then
// dives with a save chosen by the height and reach of that point, and catches or parries.

#include <string>

#include <glm/glm.hpp>

#include "match/base_player_controller.h"
#include "match/shootout_info.h"

class Area2D;

enum class GkAction : int { none = 0, stepping = 1, attack = 2 };

class GkController : public BasePlayerController {
  public:
    static GkController* current;
    static void SetCurrent(GkController* controller);

    // Dives at the ball and wrong-way dives, over the keeper's life (a match).
    int dives = 0;
    int wrongWayDives = 0;

    void ResetState(const glm::vec2& startPosition);
    void SadnessAnim();
    void EnjoyAnim();
    void ReadyAnim();
    void SelectArea(const Area2D* area) { _selArea = area; }
    const Area2D* selectedArea() const { return _selArea; }
    bool isReady() const { return _isReady; }
    GkAction action() const { return _action; }
    void SetAction(GkAction value) { _action = value; }

    void Run(const ShootoutInfo& info);
    glm::vec3 GetClosestPointOnGoal(const glm::vec3& shotPoint,
                                    const glm::vec3& shotDirection) const;
    void BuildReverseJump();
    void BuildPerformance();
    void Loop1();
    void Loop2();
    void StartJumpAction(const glm::vec3& target);
    void StartReverseJumpAction(const glm::vec3& target);
    void CollisionLoop();
    void OnTouchBall(engine::Transform* bone);
    void AnimLoop();

    // For tests and the debug overlay.
    const glm::vec3& shotTarget() const { return _shotTarget; }
    bool reverseJump() const { return _reverseJump; }
    bool lowPerformance() const { return _lowPerformance; }
    float maxJumpDistance() const { return _maxJumpDistance; }
    float reflexDuration() const { return _reflexDuration; }
    bool ballControlOk() const { return _ballControlOk; }
    engine::Transform* controlObj() const { return _controlObj; }
    // The state last chosen for a dive, "@" already replaced.
    const std::string& lastJumpState() const { return _lastJumpState; }

  protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    // The user keeps goal against the computer's penalty: the side chosen decides.
    void UserPenaltyLoop();
    void FrameStep();
    void HoldBall();
    void CreditSave();
    const std::string& CurrentAnim() const;
    std::string BoneName(const engine::Transform* bone) const;

    const Area2D* _selArea = nullptr;
    bool _turn = false;
    float _collisionTime = -1000;
    bool _ballControlOk = false;
    bool _savedTriggerOk = false;
    engine::Transform* _controlObj = nullptr;
    bool _isReady = false;
    glm::vec3 _shotTarget{0};
    glm::vec2 _shotTarget2d{0};
    bool _reverseJump = false;
    float _maxJumpDistance = 2.5f;
    float _reflexDuration = 0;
    bool _lowPerformance = false;
    GkAction _action = GkAction::none;
    // The shot's last stretch meets the keeper's plane.
    bool _shotCrosses = false;
    std::string _lastJumpState;
};
