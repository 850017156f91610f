#pragma once
// The root of the GUI: its windows, the screen they are laid out on and the pointer's route to
// the controls.
//
// Layouts are designed at the reference size (1280x720 by default). A screen of any shape gets
// a virtual size whose shorter side matches the reference's shorter side, so a landscape
// design reflows by its anchors onto a portrait phone at the same text size; controls with a
// portrait placement take it there (control.h). Windows are laid out against that virtual
// size; later windows are on top. While a visible modal window is set, it alone gets input
// and it is drawn over the others.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/draw_list.h"
#include "engine/gui/window.h"

namespace engine::gui {

class ScrollView;

// One frame of the primary pointer (mouse or first finger) and the wheel.
struct PointerInput {
    glm::vec2 position{0};  // window pixels
    bool held = false;
    bool down = false;
    bool up = false;
    float wheel = 0;  // notches, positive away from the user

    // This frame's engine::Input.
    static PointerInput FromEngine();
};

class Stage {
  public:
    explicit Stage(glm::vec2 referenceSize = {1280, 720});

    void SetScreenSize(glm::ivec2 windowPixels);
    glm::vec2 referenceSize() const { return _referenceSize; }
    glm::vec2 virtualSize() const { return _virtualSize; }
    // Window pixels per virtual pixel.
    float pixelScale() const { return _pixelScale; }

    // Full-screen (sized at the reference, anchored on all sides) unless changed.
    Window* AddWindow(std::string name);
    Window* AddWindow(std::shared_ptr<Window> window);
    void RemoveWindow(Window* window);
    void BringToFront(Window* window);
    // Under every other window, straight over the 3D frame.
    void SendToBack(Window* window);
    const std::vector<std::shared_ptr<Window>>& windows() const { return _windows; }
    Window* FindWindow(std::string_view name) const;
    // A window or, failing that, the first descendant of any window with the name.
    Control* Find(std::string_view name) const;

    // Null clears it. The window must be on this stage.
    void SetModal(Window* window);
    Window* modal() const;

    // Ticks the controls, lays them out and routes the pointer: enter, move, down, then up and
    // click (when the press began on the same control). A press that drags past a few pixels
    // inside a scroll view scrolls it instead and clicks nothing, unless the pressed control
    // captures the pointer.
    void Update(const PointerInput& pointer, float deltaTime);
    // With engine::Input's window size and pointer.
    void Update(float deltaTime);

    void Layout();
    // The topmost control at the virtual point that takes pointer events, or null.
    Control* HitTest(glm::vec2 point);
    Control* hovered() const { return _hover.lock().get(); }

    // Lays out and fills the stage's draw list for this frame.
    const DrawList& Draw();

  private:
    Window* ActiveModal() const;
    PointerEvent EventFor(Control& target, glm::vec2 point) const;
    // The scroll view around the control that the wheel and drags move: the nearest enabled
    // one with something to scroll, else the nearest enabled one.
    static std::shared_ptr<ScrollView> ScrollViewOf(Control* control);
    void DragScroll(glm::vec2 point, float deltaTime);

    glm::vec2 _referenceSize;
    glm::vec2 _virtualSize;
    float _pixelScale = 1;
    std::vector<std::shared_ptr<Window>> _windows;
    std::vector<std::shared_ptr<Window>> _ticking;
    std::weak_ptr<Window> _modal;

    std::weak_ptr<Control> _hover;
    std::weak_ptr<Control> _pressed;
    std::weak_ptr<ScrollView> _scroll;
    glm::vec2 _downPosition{0};
    glm::vec2 _lastPosition{-1e9f};
    bool _dragging = false;

    DrawList _drawList;
};

}  // namespace engine::gui
