#pragma once
// The stadium's cable camera as scene data: "robot cam" is where the rig hangs at rest (its
// clips move it from there), the children of "robot cam cables" where its cables are fixed.
// The rig is dressed with its parts, its clip player and its RobotCam.

#include <string_view>

#include "engine/scene.h"

inline constexpr const char* kRobotCamPath = "scenes/robot_cam";

class RobotCam;

// Null, logged, when the resource is missing, damaged or has no "robot cam".
RobotCam* AddRobotCam(engine::Scene& scene, std::string_view path = kRobotCamPath);
