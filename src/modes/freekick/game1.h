#pragma once
// The set-piece match: the turn cycle (home first, five a side, sudden death where allowed),
// goal and out detection, the turn's time limit, the layout of each set piece, and the
// computer's penalties, free kicks and dribbles.

#include <glm/glm.hpp>

#include "match/area2d.h"
#include "match/game.h"
#include "modes/freekick/set_piece_layout.h"

class Menu_Oyun;

class Game1 : public Game {
  public:
    // Scene content: the dribbling area (children "point0".."point3" are its corners) and the
    // defender's start point, both drawn; the dribbling hint template.
    engine::Transform* dribblingArea = nullptr;
    engine::Transform* defensiveArea = nullptr;
    const engine::ObjectTemplate* dribblingTutorial = nullptr;

    void Initialize() override;
    void StartGame() override;
    void ResetStates() override;
    void StartShooting() override;
    void OnPaused() override;
    void OnResume() override;
    void OnTouchStart(BallTouchAction ballAction) override;
    void OnTouchContinue(BallTouchAction ballAction, const glm::vec3& moveDirection) override;
    void OnTouchEnd(BallTouchAction ballAction, const ShootoutInfo& info) override;

    void DoResetStates();
    void ChangeShooter();
    bool CheckExtraTime() const;
    void DoGameEnd();
    void AreaLoop();
    void CancelShooting();
    void DoShowControls();
    void DoUpdateScoreBoard();
    void DoShooting(const ShootoutInfo& info);
    void DoUpdateActions();

    // Set-piece positioning, in the order the turn set-up runs them.
    void PrepareShotPosition();
    void PrepareGkPosition();
    void PrepareDefencePosition();
    void PrepareCameraPosition();
    void ShowPointers();
    void JumpWallPlayers();

    // The computer shooter.
    void StartRivalShot();
    void StartRivalDribbling();
    void RivalDribblingLoop();
    bool RivalShooting(bool onlyNearCorner);

    bool extraTime() const { return _extraTime; }
    const Area2D& dribblingAreaPolygon() const { return _dribblingArea; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // The match HUD; null in a scene without one.
    static Menu_Oyun* menu();
    SetPieceLayout::GoalPosts goalPosts() const;
    // Every computer shot: a straight path from the ball to the end point.
    void MakeRivalShot(const glm::vec3& endPoint);
    // The camera trails the dribbled ball unless it is already moving.
    void TraceBall();
    void SetDribblingAreaColor(const glm::vec4& color);
    // The stadium's spectators, which a phone need not keep drawing once the match is over.
    static void DestroyCrowd();

    bool _extraTime = false;
    Area2D _dribblingArea;
    engine::Object* _dribblingTutorial = nullptr;
    bool _areaCheck = false;
    int _lastShotPoint = -1;
    glm::vec2 _lastTarget{0};
    bool _dribblingActive = false;
    bool _dribblingStart = false;
    float _lastDribblingTime = 0;
};
