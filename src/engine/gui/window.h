#pragma once
// A top-level control of the stage: one screen, dialog or overlay. Its background, when it
// has a texture, fills the window. A window whose design needs more room than a screen's
// shape gives (a wide HUD on a portrait phone) names the smallest space it reads in; the stage
// lays it out in a space of the screen's shape that holds that size and shrinks it to fit.

#include <algorithm>
#include <optional>

#include "engine/gui/control.h"
#include "engine/gui/image_style.h"

namespace engine::gui {

class Window : public Control {
  public:
    using Control::Control;

    ImageStyle background;
    // Virtual pixels; a zero side leaves that axis as the screen has it.
    glm::vec2 fitSize{0};
    // The same on a screen taller than wide, for a design that is laid out otherwise there.
    std::optional<glm::vec2> portraitFitSize;

    // How much the window is shrunk on a screen of that virtual size: 1 when the size fits.
    float FitScale(glm::vec2 screen) const {
        const glm::vec2 fit = screen.y > screen.x && portraitFitSize ? *portraitFitSize : fitSize;
        float scale = 1;
        for (int axis = 0; axis < 2; ++axis) {
            if (fit[axis] > screen[axis]) scale = std::min(scale, screen[axis] / fit[axis]);
        }
        return scale;
    }

  protected:
    std::shared_ptr<Control> CloneSelf() const override { return std::make_shared<Window>(*this); }
    void DrawSelf(DrawList& list, glm::vec4 color) const override {
        if (!background.texture) return;
        DrawImageStyle(list, background, {background.texture}, worldTransform(), layoutSize(),
                       color, clip());
    }
};

}  // namespace engine::gui
