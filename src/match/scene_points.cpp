#include "match/scene_points.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "match/real_time_zone.h"

namespace {

using nlohmann::json;

struct Node {
    std::string name;
    glm::vec3 position{0};
    bool sprite = false;
    std::optional<int> zoneLevel;
    std::vector<Node> points;
};

// The whole file is read before anything is built, so a damaged one builds nothing.
class Parser {
  public:
    std::string error;

    std::optional<std::vector<Node>> Nodes(const json& list, const std::string& key) {
        if (!list.is_array()) return Fail(key, "is not a list");
        std::vector<Node> nodes;
        for (size_t i = 0; i < list.size(); ++i) {
            std::optional<Node> node = Parse(list[i], key + "[" + std::to_string(i) + "]");
            if (!node) return std::nullopt;
            nodes.push_back(std::move(*node));
        }
        return nodes;
    }

  private:
    std::nullopt_t Fail(const std::string& key, const std::string& what) {
        error = key + " " + what;
        return std::nullopt;
    }

    std::optional<Node> Parse(const json& j, const std::string& key) {
        if (!j.is_object()) return Fail(key, "is not an object");
        Node node;
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            return Fail(key + ".name", "is missing or not a name");
        node.name = j["name"].get<std::string>();
        for (const auto& [field, value] : j.items()) {
            const std::string at = key + "." + field;
            if (field == "name") continue;
            if (field == "position") {
                if (!value.is_array() || value.size() != 3) return Fail(at, "is not three numbers");
                for (size_t i = 0; i < 3; ++i) {
                    if (!value[i].is_number()) return Fail(at, "is not three numbers");
                    node.position[int(i)] = value[i].get<float>();
                }
            } else if (field == "sprite") {
                if (!value.is_boolean()) return Fail(at, "is not true or false");
                node.sprite = value.get<bool>();
            } else if (field == "zone") {
                if (!value.is_object()) return Fail(at, "is not an object");
                node.zoneLevel = 0;
                for (const auto& [zoneField, level] : value.items()) {
                    if (zoneField != "level" || !level.is_number_integer())
                        return Fail(at + "." + zoneField, "is not an integer level");
                    node.zoneLevel = level.get<int>();
                }
            } else if (field == "points") {
                std::optional<std::vector<Node>> children = Nodes(value, at);
                if (!children) return std::nullopt;
                node.points = std::move(*children);
            } else {
                return Fail(at, "is not a known key");
            }
        }
        return node;
    }
};

engine::Object* Build(engine::Scene& scene, const Node& node, engine::Object* parent) {
    engine::Object* object = scene.CreateObject(node.name, parent);
    object->transform().SetLocalPosition(node.position);
    if (node.sprite) object->AddComponent<engine::SpriteRenderer>();
    for (const Node& child : node.points) Build(scene, child, object);
    // Last, so a zone wakes with its markers in place.
    if (node.zoneLevel) object->AddComponent<RealTimeZone>()->level = *node.zoneLevel;
    return object;
}

}  // namespace

std::vector<engine::Object*> BuildScenePoints(engine::Scene& scene, std::string_view text,
                                              std::string_view where) {
    const json root = json::parse(text, nullptr, false);
    Parser parser;
    std::optional<std::vector<Node>> nodes;
    if (root.is_discarded())
        parser.error = "is not JSON";
    else if (!root.is_object() || !root.contains("objects"))
        parser.error = "objects is missing";
    else
        nodes = parser.Nodes(root["objects"], "objects");
    if (!nodes) {
        engine::log::Warning("scene points: " + std::string(where) + ": " + parser.error);
        return {};
    }
    std::vector<engine::Object*> roots;
    for (const Node& node : *nodes) roots.push_back(Build(scene, node, nullptr));
    return roots;
}

std::vector<engine::Object*> LoadScenePoints(engine::Scene& scene, std::string_view path) {
    const std::optional<std::string> text = engine::resources::LoadText(path);
    if (!text) {
        engine::log::Warning("scene points: no resource " + std::string(path));
        return {};
    }
    return BuildScenePoints(scene, *text, path);
}
