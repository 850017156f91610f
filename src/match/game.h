#pragma once
// The match scene's controller base. It derives from the process-wide match context
// (GameContext: scene, mode, fixture, sides), which outlives every scene change. A concrete
// controller (the set-piece match, the target challenge) derives from Game: Game owns the shot
// state the players read, the pointers and path markers, and the touch-to-shot machinery that
// turns a swipe into a ShootoutInfo.

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "context/game_context.h"
#include "data/pitch.h"
#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "match/geom_types.h"
#include "match/shootout_info.h"

enum class ShotState { none = 0, begin = 1, shooting = 2, Out = 3, goal = 4 };
enum class Shooter { none = 0, human = 1, pc = 2 };
enum class Pointer { ball = 0, action = 1 };

namespace engine {
class AudioSource;
class Object;
struct ObjectTemplate;
class SpriteRenderer;
class Transform;
}  // namespace engine
class Ball;
class CameraController;
class GkController;
class Goal;
class PlayerController;
class Team;

class Game : public engine::Component, public GameContext {
  public:
    // The scene to play, not the component's scene.
    using GameContext::scene;

    // The running controller; null outside a match scene.
    static Game* current;
    static bool isPause() { return _pause; }
    static void Pause();
    static void Resume();

    bool isGameEnd = false;
    ShotState state = ShotState::none;
    Shooter shooter = Shooter::none;
    float maxShotSpeed = 30;
    float ballHitRadius = 0.3f;
    glm::vec4 pointColor{1, 1, 1, 1};
    Plane3D groundPlane{{0, 1, 0}, {0, Pitch::kBallRadius, 0}};
    Plane3D horizonPlane{{-1, 0, 0}, {Pitch::kGoalLineX, Pitch::kBallRadius, 0}};
    Plane3D bezierPlane{{0, 1, 0}, {0, Pitch::kBallRadius, 0}};
    glm::vec2 defenceDirection{-1, 0};
    engine::Transform* shotPoints = nullptr;
    engine::Transform* testPoints = nullptr;
    std::vector<PlayerController*> defencePlayers;
    engine::AudioClipRef clipEffectiveShot, clipGoal, clipClapLong, clipClapShort;

    // The scene's current instances of the named components; null when none.
    static CameraController* cam();
    static Goal* goal();
    static Ball* ball();
    static GkController* goalkeeper();
    static PlayerController* player();

    // The contract of the concrete controllers. Initialize runs before the first frame;
    // overrides call the base first.
    virtual void Initialize();
    virtual void StartGame() {}
    virtual void ResetStates() {}
    virtual void StartShooting() {}
    virtual void OnPaused() {}
    virtual void OnResume() {}
    virtual void NextLevel() {}
    virtual void RestartLevel() {}
    // One frame of touch handling while the human may shoot.
    virtual void InputLoop();
    virtual void OnTouchStart(BallTouchAction) {}
    virtual void OnTouchContinue(BallTouchAction, const glm::vec3& /*moveDirection*/) {}
    // info is meaningful only for BallTouchAction::shooting.
    virtual void OnTouchEnd(BallTouchAction, const ShootoutInfo& /*info*/) {}

    // Shot construction.
    void ResetInput();
    bool IsShootStart(const glm::vec3& moveStart, const glm::vec3& moveEnd,
                      float minDistance) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
    Plane3D CreateBezierPlane() const;
    BezierInfo CreateBezierInfo(std::span<const glm::vec3> points, float minRadius) const;
    float CalcHeight(float screenYDistance, bool curved) const;
    // A low scoring target in the shot's corridor; only the target challenge has targets.
    virtual bool ScanGroundTargets(const glm::vec2& shotStart,
                                   const glm::vec2& shotDirection) const;
    ShootoutInfo PrepareAndCreateShootoutInfo();
    ShootoutInfo CreateShootoutInfo(const BezierInfo& bezier, const glm::vec3& startPoint,
                                    const glm::vec3& endPoint, float speed);

    // Pointers: the ball pointer marks the ball to kick, the action pointer a spot to act on.
    engine::Object* GetPointer(Pointer pointer) const;
    bool PointerIsShowing(Pointer pointer) const;
    void HidePointer(Pointer pointer);
    void ShowPointer(Pointer pointer);
    void ShowPointer(Pointer pointer, const glm::vec3& position);
    void MovePointer(Pointer pointer, const glm::vec3& position);
    void HideAllPointers();
    void RotatePointer(Pointer pointer, float speed);
    void UpdateBallPointer();

    // Path markers.
    void HideShootoutPoints();
    void DrawShootoutPoints(const ShootoutInfo& info, const glm::vec4& color);
    void ShowPoint(engine::SpriteRenderer* point, const glm::vec3& position, float time);

    engine::Object* LoadTutorial(const engine::ObjectTemplate& orj, const glm::vec3& position);
    void TestObjPos(int id, const glm::vec3& pos);
    glm::vec2 GetRandomShotPoint(int& id, int exceptId) const;
    void PlaySound(const engine::AudioClipRef& clip, bool loop);

  protected:
    // Registers this controller as the current one.
    void Awake() override;
    void OnDestroy() override;

  private:
    static bool _pause;

    // Touch state, reset at every touch start.
    bool _isTouchStart = false;
    bool _touchTimeOk = false;
    bool _isBallTouch = false;
    bool _isShotStart = false;
    float _yDistance = 0;
    float _touchTime = 0;
    float _targetHeight = 0;
    glm::vec3 _screenStartPos{0};
    glm::vec3 _screenLastPos{0};
    glm::vec3 _shotDirection{0};
    glm::vec3 _dribblingDirection{0};
    BezierInfo _bezierInfo;
    std::vector<glm::vec3> _bezierPoints;

    // The phases of one InputLoop frame.
    void BeginTouch(const glm::vec3& pointer, const Ball& ball);
    void ContinueTouch(const glm::vec3& pointer);
    void EndTouch(const glm::vec3& pointer, const Ball& ball);

    std::map<Pointer, engine::Object*> _pointers;
    float _zRotation = 0;
    std::vector<engine::SpriteRenderer*> _shootoutPoints;
};
