#pragma once
// Shows what a camera draws into a render target, which the game sets and the renderer fills.
// Without a target it draws nothing.

#include "engine/gui/control.h"
#include "engine/gui/image_style.h"

namespace engine::gui {

class ModelView : public Control {
  public:
    using Control::Control;

    std::shared_ptr<RenderTarget> target;
    Rect uv{{0, 0}, {1, 1}};

  protected:
    std::shared_ptr<Control> CloneSelf() const override {
        return std::make_shared<ModelView>(*this);
    }
    void DrawSelf(DrawList& list, glm::vec4 color) const override {
        if (!target) return;
        const uint32_t index = list.TextureIndex({nullptr, target});
        list.Add(worldTransform(), {{0, 0}, layoutSize()}, uv.min, uv.max, color, index, clip());
    }
};

}  // namespace engine::gui
