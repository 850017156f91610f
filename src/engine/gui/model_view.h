#pragma once
// Shows what a camera draws into a render target, which the game sets and the renderer fills.
// Without a target it draws nothing. The view also says where its camera stands: the offset and
// the aimed point are in the frame of the object it shows, so the object is framed the same
// however it is turned (ModelViewer places the camera).

#include <glm/glm.hpp>

#include "engine/gui/control.h"
#include "engine/gui/image_style.h"

namespace engine::gui {

class ModelView : public Control {
  public:
    using Control::Control;

    std::shared_ptr<RenderTarget> target;
    Rect uv{{0, 0}, {1, 1}};
    glm::vec3 cameraOffset{0, 1.2f, 3.5f};
    glm::vec3 aimOffset{0, 1, 0};
    float fieldOfView = 30;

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
