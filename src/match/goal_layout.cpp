/*
 * Turns the goal's JSON text into a list of collider boxes. LoadGoalLayout fetches the text and
 * reports problems, ParseGoalLayout checks the document, and the helpers above them check one
 * entry or value each, returning nothing when it is bad. A bad document yields no layout, while a
 * bad entry costs only that one collider.
 */
#include "match/goal_layout.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/content_faults.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace {

using nlohmann::json;

std::optional<glm::vec3> Vec3(const json& value) {
    if (!value.is_array() || value.size() != 3) return std::nullopt;
    glm::vec3 v(0);
    for (int i = 0; i < 3; ++i) {
        if (!value[size_t(i)].is_number()) return std::nullopt;
        v[i] = value[size_t(i)].get<float>();
        // A number such as 1e39 is valid JSON but too large for a float, so it has to be caught
        // after the conversion.
        if (!std::isfinite(v[i])) return std::nullopt;
    }
    return v;
}

std::optional<GoalPartKind> Kind(const json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string& kind = value.get_ref<const std::string&>();
    if (kind == "frame") return GoalPartKind::Frame;
    if (kind == "net") return GoalPartKind::Net;
    if (kind == "bar") return GoalPartKind::Bar;
    return std::nullopt;
}

std::optional<GoalCollider> Collider(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    GoalCollider collider;
    collider.name = name->get<std::string>();
    if (const auto part = entry.find("part"); part != entry.end() && part->is_string()) {
        collider.part = part->get<std::string>();
    }
    // A missing kind, center or size becomes JSON null, which the readers reject. A missing
    // rotation means unturned, but a malformed one still drops the collider.
    const auto kind = Kind(entry.value("kind", json()));
    const auto center = Vec3(entry.value("center", json()));
    const auto size = Vec3(entry.value("size", json()));
    const auto rotation = Vec3(entry.value("rotation", json::array({0, 0, 0})));
    if (!kind || !center || !size || !rotation) return std::nullopt;
    if (!(size->x > 0 && size->y > 0 && size->z > 0)) return std::nullopt;
    collider.kind = *kind;
    collider.center = *center;
    collider.size = *size;
    collider.rotation = *rotation;
    return collider;
}

}  // namespace

const GoalCollider* GoalLayout::Find(std::string_view name) const {
    for (const GoalCollider& c : colliders) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

std::optional<GoalLayout> ParseGoalLayout(std::string_view text, std::string& error) {
    // With exceptions turned off, bad syntax comes back as a discarded value, tested below.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const auto colliders = doc.find("colliders");
    if (colliders == doc.end() || !colliders->is_array()) {
        error = "no \"colliders\" list";
        return std::nullopt;
    }
    GoalLayout layout;
    if (const auto gap = doc.find("netGap"); gap != doc.end() && gap->is_number()) {
        layout.netGap = gap->get<float>();
    }
    // From here on error holds notes, not failure: a layout is returned even if every entry is
    // left out, so callers must test the optional and not the text.
    error.clear();
    for (size_t i = 0; i < colliders->size(); ++i) {
        if (auto collider = Collider((*colliders)[i])) {
            layout.colliders.push_back(std::move(*collider));
        } else {
            // Positions count from 0 in the file's list, so bad first and third entries give
            // "collider 0 left out; collider 2 left out".
            error += (error.empty() ? "" : "; ") + std::string("collider ") + std::to_string(i) +
                     " left out";
        }
    }
    return layout;
}

std::optional<GoalLayout> LoadGoalLayout() {
    const std::optional<std::string> text = engine::resources::LoadText("scenes/goal");
    if (!text) {
        engine::content::Report("scenes/goal", "", "not found");
        return std::nullopt;
    }
    std::string error;
    std::optional<GoalLayout> layout = ParseGoalLayout(*text, error);
    if (!error.empty()) engine::content::Report("scenes/goal", "", error);
    return layout;
}
