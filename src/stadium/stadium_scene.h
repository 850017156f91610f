#pragma once
// The "stadium" scene: the ground (content/meshes), the evening key light, the stadium object
// with its StadiumController, the crowd sections and the police of "scenes/stadium", and the
// cable camera rig of "scenes/robot_cam". It has no camera to look through: the play scene the
// controller loads on top brings one.

#include "engine/scene.h"

inline constexpr const char* kStadiumSceneName = "stadium";

void BuildStadiumScene(engine::Scene& scene);
