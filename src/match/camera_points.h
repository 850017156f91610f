#pragma once
// The match camera's numbered points as scene data: a "camera points" object whose children
// "point (1)", "point (2)", ... stand where the camera may go.

#include <string>
#include <string_view>

#include "engine/scene.h"

inline constexpr const char* kCameraPointsPath = "scenes/camera_points";

// The "camera points" object built from the named point set; null, with a log line naming
// the file and the key, when the resource is missing or damaged.
engine::Object* LoadCameraPoints(engine::Scene& scene, std::string_view path = kCameraPointsPath);

std::string CameraPointName(int id);
