#pragma once
// A viewport onto children that may extend past it: they are clipped to it and moved by the
// scroll offset, which the wheel, a drag and (after a drag) its inertia change. The content's
// extent is the union of the visible children's rectangles, so the offset always stays within
// what there is to show.

#include "engine/gui/control.h"

namespace engine::gui {

class ScrollView : public Control {
  public:
    using Control::Control;

    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float wheelStep = 48;  // virtual pixels per wheel notch

    glm::vec2 scrollOffset() const { return _offset; }
    // Clamped to the content of the last layout (and by the next one).
    void ScrollTo(glm::vec2 offset);
    // Wheel notches, positive away from the user (the content moves down).
    void Wheel(float notches);
    // The pointer moved by delta while dragging; dt is the frame's time.
    void DragBy(glm::vec2 delta, float deltaTime);
    void EndDrag();

    glm::vec2 contentSize() const { return _content; }
    glm::vec2 maxOffset() const;
    bool receivesPointer() const override { return true; }

  protected:
    std::shared_ptr<Control> CloneSelf() const override;
    Affine ChildTransform() const override { return Translation(-_offset); }
    bool clipsChildren() const override { return true; }
    void ChildrenPlaced() override;
    void Tick(float deltaTime) override;

  private:
    glm::vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

    glm::vec2 _offset{0};
    glm::vec2 _velocity{0};
    glm::vec2 _content{0};
    bool _dragging = false;
    bool _placed = false;
};

}  // namespace engine::gui
