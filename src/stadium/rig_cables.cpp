/*
 * Keeps each cable's line running from its own object's position to a point fixed on the rig, set
 * on adding and again every LateUpdate.
 */
#include "stadium/rig_cables.h"

#include "engine/object.h"
#include "engine/render/line_renderer.h"

void RigCables::Add(engine::LineRenderer& line, const glm::vec3& attach) {
    line.useWorldSpace = true;
    _cables.push_back({&line, attach});
    Stretch(_cables.back());
}

void RigCables::LateUpdate() {
    for (const Cable& cable : _cables) Stretch(cable);
}

void RigCables::Stretch(const Cable& cable) const {
    if (!rig) return;
    cable.line->points = {cable.line->transform().position(), rig->TransformPoint(cable.attach)};
}
