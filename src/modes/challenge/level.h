#pragma once
// A challenge level: its limits (time, balls, target quota, obstacles, keeper) and the counts of
// the attempt being played. The levels are played in a row; the score runs on from one level
// to the next, and a retry starts again from the score the level was entered with.

#include <functional>
#include <memory>
#include <vector>

#include "match/shootout_info.h"

class Level1;

class Level {
  public:
    virtual ~Level() = default;

    // The running level; null before the first.
    static Level* current;
    static std::vector<std::unique_ptr<Level>> levels;
    // Runs whenever a level is set, a retry included.
    static std::function<void()> OnLevelChanged;

    int num = 0;
    float time = 0;
    float distance = 0;
    int shotCount = 0;
    int startScore = 0;
    int score = 0;
    int ballLimit = 0;
    int ballCount = 0;
    int targetLimit = 0;
    int targetCount = 0;
    bool useBlocks = false;
    bool useGk = false;

    // No levels, none current, no listener: a scene starts clean.
    static void Initialize();
    static Level1* Create(float time, float distance, int ballLimit, int targetLimit,
                          bool useBlocks, bool useGk);
    // Null outside 1..levels.size().
    static Level* GetLevel(int num);
    static void SetLevel(Level* level);
    static void SetLevel(int num);
    // Level 1 when none is current; nothing after the last.
    static void NextLevel();
    static void RestartLevel();
    bool isLast() const { return num == int(levels.size()); }
    bool quotaMet() const { return targetCount >= targetLimit; }

    // A new ball: the hooks in their fixed order.
    void ResetStates();

    virtual void OnStart() {}
    virtual void OnReset() {}
    virtual void OnResetBall() {}
    virtual void OnResetPlayer() {}
    virtual void OnResetPlayers() {}
    virtual void OnResetObjects() {}
    virtual void OnResetGoalkeeper() {}
    virtual void OnResetCamera() {}
    virtual void OnUpdate() {}
    virtual void OnShootout(const ShootoutInfo&) {}
    virtual void OnTouchStart(BallTouchAction) {}
    virtual void OnTouchContinue(BallTouchAction, const glm::vec3& /*moveDirection*/) {}
    virtual void OnTouchEnd(BallTouchAction, const ShootoutInfo&) {}
};
