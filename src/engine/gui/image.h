#pragma once
// A textured or flat-coloured rectangle. Without a texture it is a plain panel of its colour.

#include "engine/gui/control.h"
#include "engine/gui/image_style.h"

namespace engine::gui {

class Image : public Control {
  public:
    using Control::Control;

    ImageStyle image;

  protected:
    std::shared_ptr<Control> CloneSelf() const override { return std::make_shared<Image>(*this); }
    void DrawSelf(DrawList& list, glm::vec4 color) const override {
        DrawImageStyle(list, image, {image.texture}, worldTransform(), layoutSize(), color, clip());
    }
};

// Sprites are images; the name stays for the layouts that think of them that way.
using Sprite = Image;

}  // namespace engine::gui
