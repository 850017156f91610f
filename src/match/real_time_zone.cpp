/*
 * Traces a polygon whose corners are marker objects, found by name in the zone's subtree, with a
 * line renderer. The marker list is gathered afresh on each request, so GetPoints and GetArea
 * reflect the scene as it is at the call. Update first brings the renderers in line with the
 * visible flag and then, while the zone is shown, refreshes the line from the markers' world
 * positions.
 */
#include "match/real_time_zone.h"

#include "engine/render/line_renderer.h"
#include "match/geom.h"

namespace {

void CollectMarkers(engine::Object& object, const std::string& name,
                    std::vector<engine::Object*>& out) {
    // An inactive or destroyed object hides its whole subtree, since the recursion stops here.
    if (object.destroyed() || !object.activeSelf()) return;
    if (object.name() == name) out.push_back(&object);
    for (engine::Object* child : object.children()) CollectMarkers(*child, name, out);
}

// Within the engine's vector equality tolerance.
bool SameCenter(glm::vec3 a, glm::vec3 b) {
    return glm::length(a - b) < 0.00001f;
}

}  // namespace

void RealTimeZone::Awake() {
    _lr = GetComponent<engine::LineRenderer>();
    if (!_lr) _lr = AddComponent<engine::LineRenderer>();
}

std::vector<engine::Object*> RealTimeZone::Markers() const {
    std::vector<engine::Object*> markers;
    // CollectMarkers tests only each object's own flag, so an inactive ancestor of the zone has to
    // be ruled out here.
    if (object().activeInHierarchy()) CollectMarkers(object(), pointName, markers);
    return markers;
}

std::vector<glm::vec2> RealTimeZone::GetPoints() const {
    std::vector<glm::vec2> points;
    for (engine::Object* marker : Markers())
        points.push_back(Geom::V2(marker->transform().position()));
    return points;
}

Area2D RealTimeZone::GetArea() const {
    Area2D area;
    area.level = level;
    area.name = name();
    area.points = GetPoints();
    return area;
}

void RealTimeZone::Update() {
    if (visible != _visible) ApplyVisibility();
    if (!updateLine || !_visible) return;
    Redraw();
}

void RealTimeZone::ApplyVisibility() {
    _visible = visible;
    if (_lr) _lr->enabled = _visible;
    for (engine::Object* marker : Markers()) {
        for (const auto& component : marker->components()) {
            if (auto* renderer = dynamic_cast<engine::Renderable*>(component.get()))
                renderer->enabled = _visible;
        }
    }
}

void RealTimeZone::Redraw() {
    _points.clear();
    glm::vec3 sum{0};
    for (engine::Object* marker : Markers()) {
        _points.push_back(marker->transform().position());
        sum += _points.back();
    }
    const glm::vec3 center = _points.empty() ? glm::vec3(0) : sum / float(_points.size());
    if (SameCenter(center, _oldCenter)) return;
    _oldCenter = center;
    if (!_lr) return;
    _lr->points = _points;
    // Repeating the first corner closes the outline: A, B, C become A, B, C, A, while two points
    // stay a single segment.
    if (_points.size() > 2) _lr->points.push_back(_points.front());
}
