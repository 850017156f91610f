#pragma once
// A clickable image with a look per state and its caption in a child label named "text".
// A state without a texture of its own borrows the normal one.

#include <string>

#include "engine/gui/control.h"
#include "engine/gui/image_style.h"

namespace engine::gui {

class Label;

class Button : public Control {
  public:
    using Control::Control;

    ImageStyle normal, hover, pressed, disabled;

    bool hovered() const { return _hovered; }
    bool held() const { return _held; }
    bool receivesPointer() const override { return true; }

    // The "text" child, made (filling the button, centred) when missing.
    Label* label();
    void SetText(std::string text);
    // The look the button has now.
    const ImageStyle& currentStyle() const;

  protected:
    std::shared_ptr<Control> CloneSelf() const override;
    void DrawSelf(DrawList& list, glm::vec4 color) const override;
    void PointerEnter(const PointerEvent& e) override;
    void PointerLeave() override { _hovered = false; }
    void PointerDown(const PointerEvent& e) override;
    void PointerUp(const PointerEvent& e) override;
    void PointerCancel() override { _held = false; }

  private:
    bool _hovered = false;
    bool _held = false;
};

}  // namespace engine::gui
