#include "ui/framework/control_values.h"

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
    label->wrap = false;
    if (label->textSize().x > label->size.x) {
        label->fontSize = smallFontSize;
        label->wrap = true;
    }
}
