#pragma once
// A top-level control of the stage: one screen, dialog or overlay. Its background, when it
// has a texture, fills the window.

#include "engine/gui/control.h"
#include "engine/gui/image_style.h"

namespace engine::gui {

class Window : public Control {
  public:
    using Control::Control;

    ImageStyle background;

  protected:
    std::shared_ptr<Control> CloneSelf() const override { return std::make_shared<Window>(*this); }
    void DrawSelf(DrawList& list, glm::vec4 color) const override {
        if (!background.texture) return;
        DrawImageStyle(list, background, {background.texture}, worldTransform(), layoutSize(),
                       color, clip());
    }
};

}  // namespace engine::gui
