/*
 * Finds the point where a press on a control lands and explains when it would miss. Both answers
 * use StagePointOf, so the point tested is the point pressed.
 */
#include "app/control_point.h"

namespace {

using engine::gui::Control;

// A control counts as its own ancestor, so a direct hit also passes.
bool IsAncestor(const Control* ancestor, const Control* of) {
    for (const Control* c = of; c; c = c->parent()) {
        if (c == ancestor) return true;
    }
    return false;
}

// "window/panel/button", for saying where a press went instead.
std::string PathOf(const Control* control) {
    std::string path;
    for (const Control* c = control; c; c = c->parent()) {
        path = c->name + (path.empty() ? "" : "/" + path);
    }
    return path;
}

}  // namespace

glm::vec2 StagePointOf(engine::gui::Stage& stage, const Control& control) {
    stage.Layout();
    engine::gui::Rect shown = control.worldBounds().Intersect(control.clip());
    // A control clipped away entirely still gets a point, the middle of its full rectangle.
    if (shown.empty()) shown = control.worldBounds();
    return (shown.min + shown.max) * 0.5f;
}

glm::vec2 WindowPointOf(engine::gui::Stage& stage, const Control& control) {
    return StagePointOf(stage, control) * stage.pixelScale();
}

std::string WhyNotPressable(engine::gui::Stage& stage, const Control& control) {
    for (const Control* c = &control; c; c = c->parent()) {
        if (c->visible) continue;
        // The nearest hidden control on the way up is the one named.
        return c == &control ? "it is hidden" : "it is hidden with " + PathOf(c);
    }
    if (!control.enabledInHierarchy()) return "it is disabled";
    const glm::vec2 at = StagePointOf(stage, control);
    // Must follow StagePointOf, whose layout brings these bounds up to date.
    if (control.worldBounds().Intersect(control.clip()).empty()) return "it is off the screen";
    const Control* hit = stage.HitTest(at);
    if (!hit) return "nothing there takes a press";
    if (IsAncestor(hit, &control) || IsAncestor(&control, hit)) return {};
    return "a press there goes to " + PathOf(hit);
}
