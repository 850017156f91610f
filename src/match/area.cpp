/*
 * Turns the scene's zone objects into static ground polygons. AddArea looks the zones up by name
 * and passes them to the component, whose Awake copies each polygon out, destroys the zone's
 * object and gives RobotCam its test against cam.
 */
#include "match/area.h"

#include <array>
#include <string>

#include "engine/log.h"
#include "engine/scene.h"
#include "match/real_time_zone.h"
#include "match/robot_cam.h"

Area2D Area::game;
Area2D Area::cam;
Area2D Area::goal;
Area2D Area::goalLeft;
Area2D Area::goalRight;
Area2D Area::goalMiddle;

Area::Area(RealTimeZone* game, RealTimeZone* cam, RealTimeZone* goal, RealTimeZone* goalLeft,
           RealTimeZone* goalRight, RealTimeZone* goalMiddle)
    : zoneGame(game),
      zoneCam(cam),
      zoneGoal(goal),
      zoneGoalLeft(goalLeft),
      zoneGoalRight(goalRight),
      zoneGoalMiddle(goalMiddle) {}

void Area::Awake() {
    const std::array<std::pair<RealTimeZone*, Area2D*>, 6> slots = {{
        {zoneGame, &game},
        {zoneCam, &cam},
        {zoneGoal, &goal},
        {zoneGoalLeft, &goalLeft},
        {zoneGoalRight, &goalRight},
        {zoneGoalMiddle, &goalMiddle},
    }};
    // The polygons are static and outlive a scene, so a missing zone must overwrite its slot with
    // an empty one, or the previous scene's shape would remain.
    for (const auto& [zone, polygon] : slots) {
        *polygon = zone ? zone->GetArea() : Area2D{};
        if (zone) engine::Destroy(&zone->object());
    }
    // Captures nothing, as cam is static: the test reads whatever polygon cam holds when called.
    RobotCam::camZone = [](const glm::vec3& point) { return cam.In(point); };
}

void Area::OnDestroy() {
    RobotCam::camZone = nullptr;
}

Area* AddArea(engine::Scene& scene) {
    const auto zone = [&](const char* name) -> RealTimeZone* {
        engine::Object* found = scene.Find(name);
        // A named object without a RealTimeZone counts as missing too.
        RealTimeZone* z = found ? found->GetComponent<RealTimeZone>() : nullptr;
        if (!z) engine::log::Warning(std::string("Area: no zone \"") + name + "\" in the scene");
        return z;
    };
    return scene.CreateObject("area")->AddComponent<Area>(
        zone("zone game"), zone("zone cam"), zone("zone goal"), zone("zone goal left"),
        zone("zone goal right"), zone("zone goal middle"));
}
