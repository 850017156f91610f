/*
 * Sets text, pictures and sizes on controls whose concrete kind is found by dynamic_cast. The cast
 * also yields null for a null control, so a failed child lookup can be passed on unchecked.
 */
#include "ui/framework/control_values.h"

#include <algorithm>

#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"

void SetControlText(engine::gui::Control* control, const std::string& text) {
    if (auto* label = dynamic_cast<engine::gui::Label*>(control)) {
        label->SetText(text);
    } else if (auto* button = dynamic_cast<engine::gui::Button*>(control)) {
        button->SetText(text);
    }
}

void SetTextChild(engine::gui::Control* control, const std::string& text) {
    if (control) SetControlText(control->FindChild("text"), text);
}

void SetControlImage(engine::gui::Control* control, engine::TextureRef texture) {
    if (auto* image = dynamic_cast<engine::gui::Image*>(control)) {
        image->image.texture = std::move(texture);
    } else if (auto* button = dynamic_cast<engine::gui::Button*>(control)) {
        button->normal.texture = std::move(texture);
    }
}

void SetFittedText(engine::gui::Control* control, const std::string& text, float fontSize,
                   float smallFontSize) {
    auto* label = dynamic_cast<engine::gui::Label*>(control);
    if (!label) return;
    label->SetText(text);
    label->fontSize = fontSize;
    // Wrapping goes off before measuring, so that the width is that of a single line. Setting both
    // fields first also undoes what an earlier, longer text left.
    label->wrap = false;
    if (label->textSize().x > label->size.x) {
        label->fontSize = smallFontSize;
        label->wrap = true;
    }
}

// If a parent goes from 100 to 140 wide, a child anchored left and right widens by 40, one
// anchored right only moves by 40, one with neither moves by 20, and one anchored left only or
// centred stays as it is.
void ResizeControl(engine::gui::Control* control, glm::vec2 size) {
    if (!control) return;
    const glm::vec2 growth = size - control->size;
    control->size = size;
    for (const auto& child : control->children()) {
        const engine::gui::Anchors& a = child->anchors;
        const bool centred[2] = {child->centerHorizontal, child->centerVertical};
        const bool low[2] = {a.left, a.top};
        const bool high[2] = {a.right, a.bottom};
        glm::vec2 childSize = child->size;
        for (int axis = 0; axis < 2; ++axis) {
            if (centred[axis]) continue;
            if (low[axis] && high[axis]) {
                // Shrinking stops at 0: a child 30 wide whose parent loses 50 ends at 0, not -20.
                childSize[axis] = std::max(0.0f, childSize[axis] + growth[axis]);
            } else if (high[axis]) {
                child->location[axis] += growth[axis];
            } else if (!low[axis]) {
                child->location[axis] += growth[axis] * 0.5f;
            }
        }
        // The child still has its old size here; the recursive call needs it to work out the
        // growth for the grandchildren.
        if (childSize != child->size) ResizeControl(child.get(), childSize);
    }
}
