#include "match/camera_points.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/resources.h"

namespace {

bool ReadPosition(const nlohmann::json& node, glm::vec3& position) {
    if (!node.is_array() || node.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (!node[size_t(i)].is_number()) return false;
        position[i] = node[size_t(i)].get<float>();
    }
    return true;
}

}  // namespace

std::string CameraPointName(int id) {
    return "point (" + std::to_string(id) + ")";
}

engine::Object* LoadCameraPoints(engine::Scene& scene, std::string_view path) {
    const std::string where(path);
    const std::optional<std::string> text = engine::resources::LoadText(path);
    if (!text) {
        engine::log::Warning("camera points: no resource " + where);
        return nullptr;
    }
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object() || !root.value("points", nlohmann::json()).is_array()) {
        engine::log::Warning("camera points: " + where + " is not a list of points");
        return nullptr;
    }
    engine::Object* parent = scene.CreateObject(root.value("name", "camera points"));
    for (const nlohmann::json& point : root["points"]) {
        glm::vec3 position;
        if (!point.is_object() || !point.value("name", nlohmann::json()).is_string() ||
            !ReadPosition(point.value("position", nlohmann::json()), position)) {
            engine::log::Warning("camera points: " + where + " has a damaged point, skipped");
            continue;
        }
        scene.CreateObject(point["name"].get<std::string>(), parent)
            ->transform()
            .SetPosition(position);
    }
    return parent;
}
