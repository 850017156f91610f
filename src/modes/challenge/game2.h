#pragma once
// The target challenge: levels played in a row against the clock with a limited number of
// balls. Each ball rolls in and stops in front of the camera; a swipe shoots it, and a second
// later the next one comes while the camera moves to another spot. Six targets stand in and
// around the goal; a ball that hits none uses one up. A level is passed when its quota of
// targets is reached by the time the clock or the balls run out.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/animator_controller.h"
#include "match/game.h"

class Ball;
class Level;
class Menu_Oyun2;
class TargetController;

class Game2 : public Game {
  public:
    // Scene content: the obstacle spots and the target spots are the drawn descendants.
    engine::Transform* blockPoints = nullptr;
    engine::Transform* targetPoints = nullptr;
    // The level shooting spots, placed at each level's distance.
    engine::Transform* levelShotPoints = nullptr;
    const engine::ObjectTemplate* playerObj = nullptr;
    engine::AnimatorControllerRef gkAC;

    static constexpr int kDrinks = 5;
    static constexpr int kModels = 1;
    static constexpr int kTargets[3] = {3, 2, 1};

    void Initialize() override;
    void StartGame() override;
    void NextLevel() override;
    void RestartLevel() override;
    void ResetStates() override;
    void OnPaused() override;
    void OnResume() override;
    void OnTouchEnd(BallTouchAction action, const ShootoutInfo& info) override;
    bool ScanGroundTargets(const glm::vec2& shotStart,
                           const glm::vec2& shotDirection) const override;

    void OnLevelChanged();
    void StartLevel();
    void CreateBlocks();
    void CreateTargets();
    void OnTargetCollision(TargetController* target);
    void OnBallUpdate(Ball* ball);
    void OnFullTime();
    void DoShooting(const ShootoutInfo& info);

    const std::vector<engine::Transform*>& targetSpots() const { return _points; }
    const std::vector<engine::Transform*>& blockSpots() const { return _blocks; }
    GkController* keeper() const { return _gk; }

  protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

  private:
    static Menu_Oyun2* menu();
    void CreateKeeper();
    void GameOver();
    // Random spots, none used twice.
    std::vector<engine::Transform*> FreeSpots(const std::vector<engine::Transform*>& spots,
                                              int count) const;

    std::shared_ptr<Team> _gkTeam;
    GkController* _gk = nullptr;
    std::vector<engine::Transform*> _points;
    std::vector<engine::Transform*> _blocks;
    float _clapTime = -1000;
    glm::vec3 _ballVel{0};
    bool _ballIsKinematic = false;
    float _resetTime = 0;
};
