#pragma once
// The field's fixed ground polygons, built once from the scene's zone objects, which then go:
// the polygons stay as they were for the rest of the scene.

#include "engine/component.h"
#include "match/area2d.h"

class RealTimeZone;

class Area : public engine::Component {
  public:
    Area(RealTimeZone* game, RealTimeZone* cam, RealTimeZone* goal, RealTimeZone* goalLeft,
         RealTimeZone* goalRight, RealTimeZone* goalMiddle);

    RealTimeZone* zoneGame;
    RealTimeZone* zoneCam;
    RealTimeZone* zoneGoal;
    RealTimeZone* zoneGoalLeft;
    RealTimeZone* zoneGoalRight;
    RealTimeZone* zoneGoalMiddle;

    // The ball is in play while inside.
    static Area2D game;
    // Where the stadium camera rig follows the ball.
    static Area2D cam;
    // The goal mouth behind the line, and its thirds for the keeper's choices.
    static Area2D goal;
    static Area2D goalLeft;
    static Area2D goalRight;
    static Area2D goalMiddle;

  protected:
    // Also points RobotCam's camera zone check at cam.
    void Awake() override;
    void OnDestroy() override;
};

// An "area" object built from the scene's zone objects ("zone game", "zone cam", "zone goal",
// "zone goal left", "zone goal right", "zone goal middle"). A missing zone is logged and its
// polygon left empty.
Area* AddArea(engine::Scene& scene);
