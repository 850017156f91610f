#pragma once
// The one level behaviour of the challenge, used for every level with its own limits: no
// shooter, the camera stands at the level's distance, each ball rolls in towards it, and after
// a shot the camera glides to another shooting spot. In keeper levels the keeper is handed
// each shot and walks back to his line after a save.

#include "modes/challenge/level.h"

class Level1 : public Level {
  public:
    void OnStart() override;
    void OnReset() override;
    void OnResetBall() override;
    void OnResetCamera() override;
    void OnShootout(const ShootoutInfo& info) override;
    void OnUpdate() override;

  private:
    int _lastShotPoint = -1;
    ShootoutInfo _info;
};
