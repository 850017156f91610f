/*
 * Builds the object holding the camera points; with several roots the first wins, with none the
 * result is null.
 */
#include "match/camera_points.h"

#include "match/scene_points.h"

std::string CameraPointName(int id) {
    return "point (" + std::to_string(id) + ")";
}

engine::Object* LoadCameraPoints(engine::Scene& scene, std::string_view path) {
    std::vector<engine::Object*> roots = LoadScenePoints(scene, path);
    return roots.empty() ? nullptr : roots.front();
}
