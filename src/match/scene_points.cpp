/*
 * Turns JSON text into scene objects or object templates in two stages. Parser first converts the
 * whole list into a tree of plain Node values, stopping at the first fault; only then does Fill
 * walk that tree and create components and children. BuildScenePoints applies Fill at once to new
 * roots, while RegisterSceneTemplates stores it with a copy of the node for later use. The
 * functions that take a path only read the text and pass it on. A failure at any step ends in one
 * content report and an empty or zero result.
 */
#include "match/scene_points.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content_faults.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "match/real_time_zone.h"

namespace {

using nlohmann::json;

// The defaults are what a plain true stands for: no texture, size 1 by 1, turned to the camera.
struct Sprite {
    std::string texture;
    glm::vec2 size{1};
    bool flat = false;
};

// An empty optional means the key was absent, which differs from a given zero: zoneLevel 0 makes a
// zone, an empty one makes none.
struct Node {
    std::string name;
    glm::vec3 position{0};
    std::optional<glm::vec3> rotation;
    std::optional<Sprite> sprite;
    std::optional<float> outlineWidth;
    std::optional<int> zoneLevel;
    std::vector<Node> points;
};

// The whole file is read before anything is built, so a damaged one builds nothing.
class Parser {
  public:
    // Holds the first failure, as callers pass the null result up without touching it. It gives
    // the full path to the fault, such as objects[2].points[0].position is not three numbers.
    std::string error;

    // Nodes and Parse call each other for nested points, extending key at each level. An empty
    // list is valid and gives an empty vector, which callers must tell apart from the null of a
    // failure.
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
    // Returning nullopt_t lets this one helper end functions with different optional result types.
    std::nullopt_t Fail(const std::string& key, const std::string& what) {
        error = key + " " + what;
        return std::nullopt;
    }

    std::optional<glm::vec3> Vec3(const json& value, const std::string& at) {
        if (!value.is_array() || value.size() != 3) return Fail(at, "is not three numbers");
        glm::vec3 v(0);
        for (size_t i = 0; i < 3; ++i) {
            if (!value[i].is_number()) return Fail(at, "is not three numbers");
            v[int(i)] = value[i].get<float>();
        }
        return v;
    }

    // true, or {"texture": path, "size": [w, h], "flat": bool}.
    std::optional<Sprite> ParseSprite(const json& value, const std::string& at) {
        if (value.is_boolean() && value.get<bool>()) return Sprite{};
        if (!value.is_object()) return Fail(at, "is not true or a sprite");
        Sprite sprite;
        for (const auto& [field, v] : value.items()) {
            const std::string where = at + "." + field;
            if (field == "texture" && v.is_string()) {
                sprite.texture = v.get<std::string>();
            } else if (field == "size" && v.is_array() && v.size() == 2 && v[0].is_number() &&
                       v[1].is_number()) {
                sprite.size = {v[0].get<float>(), v[1].get<float>()};
            } else if (field == "flat" && v.is_boolean()) {
                sprite.flat = v.get<bool>();
            } else {
                // Reached by an unknown field and by a known one of the wrong type alike, so a
                // size with one number is refused instead of being dropped.
                return Fail(where, "is not a texture path, two sizes or a flat flag");
            }
        }
        return sprite;
    }

    std::optional<Node> Parse(const json& j, const std::string& key) {
        if (!j.is_object()) return Fail(key, "is not an object");
        Node node;
        // The order matters: indexing a const object with a missing key is undefined, so contains
        // has to come first.
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            return Fail(key + ".name", "is missing or not a name");
        node.name = j["name"].get<std::string>();
        for (const auto& [field, value] : j.items()) {
            const std::string at = key + "." + field;
            if (field == "name") continue;
            if (field == "position") {
                std::optional<glm::vec3> position = Vec3(value, at);
                if (!position) return std::nullopt;
                node.position = *position;
            } else if (field == "rotation") {
                node.rotation = Vec3(value, at);
                if (!node.rotation) return std::nullopt;
            } else if (field == "sprite") {
                // A plain false means the same as leaving the key out, so ParseSprite does not
                // have to handle it.
                if (value.is_boolean() && !value.get<bool>()) continue;
                node.sprite = ParseSprite(value, at);
                if (!node.sprite) return std::nullopt;
            } else if (field == "outline") {
                // Width must be the only field; the size test refuses an extra one.
                if (!value.is_object() || !value.contains("width") || !value["width"].is_number() ||
                    value.size() != 1)
                    return Fail(at, "is not {\"width\": number}");
                node.outlineWidth = value["width"].get<float>();
            } else if (field == "zone") {
                if (!value.is_object()) return Fail(at, "is not an object");
                // An empty zone object is enough for a zone, at level 0.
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
                // Refusing unknown keys makes a misspelt one show up in the report instead of
                // being ignored.
                return Fail(at, "is not a known key");
            }
        }
        return node;
    }
};

// Lifted off the grass so the outline is not lost in it.
constexpr float kOutlineLift = 0.02f;

void AddSprite(engine::Object& object, const Sprite& sprite) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    // Without a texture the renderer keeps the sprite it was created with.
    if (!sprite.texture.empty()) renderer->sprite = engine::resources::LoadTexture(sprite.texture);
    renderer->size = sprite.size;
    // A flat sprite lies in the object's xy plane; the node's rotation lays it down.
    renderer->faceCamera = !sprite.flat;
}

// The outline runs through the children's positions, closed, drawn on the ground.
void AddOutline(engine::Object& object, const Node& node, float width) {
    auto* line = object.AddComponent<engine::LineRenderer>();
    // Child positions are relative to this object, so the line has to be in local space to match
    // them.
    line->useWorldSpace = false;
    line->loop = true;
    line->width = width;
    line->alignment = engine::LineRenderer::Alignment::Ground;
    for (const Node& child : node.points)
        line->points.push_back(child.position + glm::vec3(0, kOutlineLift, 0));
}

// Works on an object that already exists, so the same code fills roots, children and template
// instances. The outline can be added before the children because it reads their positions from
// the node, not from the scene.
void Fill(engine::Object& object, const Node& node) {
    object.transform().SetLocalPosition(node.position);
    if (node.rotation) object.transform().SetLocalEulerAngles(*node.rotation);
    if (node.sprite) AddSprite(object, *node.sprite);
    if (node.outlineWidth) AddOutline(object, node, *node.outlineWidth);
    for (const Node& child : node.points)
        Fill(*object.scene().CreateObject(child.name, &object), child);
    // Last, so a zone wakes with its markers in place.
    if (node.zoneLevel) object.AddComponent<RealTimeZone>()->level = *node.zoneLevel;
}

std::optional<json> ReadRoot(std::string_view text, Parser& parser) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which is tested
    // next.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        parser.error = "is not JSON";
        return std::nullopt;
    }
    // contains is false for anything but an object, so without this test RegisterSceneTemplates
    // would take a root such as [] for a file without templates and return 0 unreported.
    if (!root.is_object()) {
        parser.error = "objects is missing";
        return std::nullopt;
    }
    return root;
}

}  // namespace

std::vector<engine::Object*> BuildScenePoints(engine::Scene& scene, std::string_view text,
                                              std::string_view where) {
    Parser parser;
    std::optional<std::vector<Node>> nodes;
    if (std::optional<json> root = ReadRoot(text, parser)) {
        if (!root->contains("objects"))
            parser.error = "objects is missing";
        else
            nodes = parser.Nodes((*root)["objects"], "objects");
    }
    if (!nodes) {
        engine::content::Report(std::string(where), "", parser.error);
        return {};
    }
    std::vector<engine::Object*> roots;
    for (const Node& node : *nodes) {
        engine::Object* object = scene.CreateObject(node.name);
        Fill(*object, node);
        roots.push_back(object);
    }
    return roots;
}

int RegisterSceneTemplates(std::string_view text, std::string_view where) {
    Parser parser;
    std::optional<std::vector<Node>> nodes;
    if (std::optional<json> root = ReadRoot(text, parser)) {
        // A point set without templates has none to register.
        if (!root->contains("templates")) return 0;
        nodes = parser.Nodes((*root)["templates"], "templates");
    }
    if (!nodes) {
        engine::content::Report(std::string(where), "", parser.error);
        return 0;
    }
    for (const Node& node : *nodes) {
        // The node is captured by value because nodes is destroyed when this function returns,
        // while the registered template lives on.
        engine::Templates::Register(node.name, [node](engine::Object& root) { Fill(root, node); });
    }
    return int(nodes->size());
}

int RegisterSceneTemplates(std::string_view path) {
    const std::optional<std::string> text = engine::resources::LoadText(path);
    if (!text) {
        engine::content::Report(std::string(path), "", "not found");
        return 0;
    }
    return RegisterSceneTemplates(*text, path);
}

std::vector<engine::Object*> LoadScenePoints(engine::Scene& scene, std::string_view path) {
    const std::optional<std::string> text = engine::resources::LoadText(path);
    if (!text) {
        engine::content::Report(std::string(path), "", "not found");
        return {};
    }
    return BuildScenePoints(scene, *text, path);
}
