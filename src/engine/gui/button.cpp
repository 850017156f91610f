/*
 * Keeps two pointer flags, hovered and held, and turns them with the enabled state into the image
 * to draw, while the caption lives in a child control created on first use.
 */
#include "engine/gui/button.h"

#include "engine/gui/label.h"

namespace engine::gui {

Label* Button::label() {
    if (auto* existing = dynamic_cast<Label*>(FindChild("text"))) return existing;
    auto* text = Add<Label>("text");
    // Copies the button's size at this moment, so set that first: a label made at 100 wide
    // stretches to 140 when the button is laid out at 140.
    text->size = size;
    text->anchors = Anchors::All();
    text->textAnchor = TextAnchor::MiddleCenter;
    text->bold = true;
    return text;
}

void Button::SetText(std::string text) {
    label()->SetText(std::move(text));
}

const ImageStyle& Button::currentStyle() const {
    const ImageStyle* style = &normal;
    if (!enabledInHierarchy()) {
        style = &disabled;
    } else if (_held && _hovered) {
        style = &pressed;
    } else if (_hovered) {
        style = &hover;
    }
    return style->texture ? *style : normal;
}

std::shared_ptr<Control> Button::CloneSelf() const {
    auto copy = std::make_shared<Button>(*this);
    copy->_hovered = copy->_held = false;
    return copy;
}

void Button::DrawSelf(DrawList& list, glm::vec4 color) const {
    const ImageStyle& style = currentStyle();
    if (!style.texture) return;
    DrawImageStyle(list, style, {style.texture}, worldTransform(), layoutSize(), color, clip());
}

void Button::PointerEnter(const PointerEvent& e) {
    _hovered = true;
    Control::PointerEnter(e);
}

void Button::PointerDown(const PointerEvent& e) {
    _held = true;
    Control::PointerDown(e);
}

void Button::PointerUp(const PointerEvent& e) {
    _held = false;
    Control::PointerUp(e);
}

}  // namespace engine::gui
