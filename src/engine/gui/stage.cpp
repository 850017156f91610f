/*
 * Keeps the windows back to front and turns one frame's pointer state into events on their
 * controls. Update ticks the windows, lays them out and only then hit-tests, so the pointer meets
 * this frame's placement; Draw lays out once more and fills the draw list. The hovered control,
 * the pressed one and the scroll view under a press are remembered between frames as weak
 * pointers, so one torn down by a handler simply drops out. Pointer positions are divided by the
 * scale from SetScreenSize before use.
 */
#include "engine/gui/stage.h"

#include <algorithm>

#include "engine/frame_profiler.h"
#include "engine/gui/scroll_view.h"
#include "engine/input.h"

namespace engine::gui {
namespace {

// How far a press may wander inside a scroll view before it becomes a drag.
constexpr float kDragThreshold = 8;

// The control must already be owned by a shared_ptr, or shared_from_this throws.
std::shared_ptr<Control> Shared(Control* control) {
    return control ? control->shared_from_this() : nullptr;
}

}  // namespace

PointerInput PointerInput::FromEngine() {
    return {Input::pointerPosition(), Input::GetPointer(), Input::GetPointerDown(),
            Input::GetPointerUp(), Input::wheelDelta()};
}

// Both sides are at least 1, so SetScreenSize has no zero to divide by.
Stage::Stage(glm::vec2 referenceSize)
    : _referenceSize(glm::max(referenceSize, glm::vec2(1))), _virtualSize(_referenceSize) {}

void Stage::SetScreenSize(glm::ivec2 windowPixels) {
    // An empty size, as from a minimised window, keeps the last scale.
    if (windowPixels.x <= 0 || windowPixels.y <= 0) return;
    const glm::vec2 pixels(windowPixels);
    // With the 1280x720 reference, a 1080x1920 screen gives 1080 / 720 = 1.5 and a virtual size of
    // 720x1280.
    _pixelScale = std::min(pixels.x, pixels.y) / std::min(_referenceSize.x, _referenceSize.y);
    _virtualSize = pixels / _pixelScale;
}

Window* Stage::AddWindow(std::string name) {
    auto window = std::make_shared<Window>(std::move(name));
    window->size = _referenceSize;
    window->anchors = Anchors::All();
    return AddWindow(std::move(window));
}

Window* Stage::AddWindow(std::shared_ptr<Window> window) {
    if (!window) return nullptr;
    window->RemoveFromParent();
    // Adding a window that is already here moves it to the top instead of listing it twice.
    RemoveWindow(window.get());
    _windows.push_back(window);
    return window.get();
}

void Stage::RemoveWindow(Window* window) {
    std::erase_if(_windows, [window](const auto& w) { return w.get() == window; });
}

void Stage::BringToFront(Window* window) {
    auto it = std::find_if(_windows.begin(), _windows.end(),
                           [window](const auto& w) { return w.get() == window; });
    // With A brought forward, [A, B, C] becomes [B, C, A]: the others keep their order.
    if (it != _windows.end()) std::rotate(it, it + 1, _windows.end());
}

void Stage::SendToBack(Window* window) {
    auto it = std::find_if(_windows.begin(), _windows.end(),
                           [window](const auto& w) { return w.get() == window; });
    if (it != _windows.end()) std::rotate(_windows.begin(), it, it + 1);
}

Window* Stage::FindWindow(std::string_view name) const {
    for (const auto& window : _windows) {
        if (window->name == name) return window.get();
    }
    return nullptr;
}

Control* Stage::Find(std::string_view name) const {
    if (Window* window = FindWindow(name)) return window;
    for (const auto& window : _windows) {
        if (Control* found = window->Find(name)) return found;
    }
    return nullptr;
}

void Stage::SetModal(Window* window) {
    _modal.reset();
    for (const auto& w : _windows) {
        // Held weakly, and left empty when the window is not on the stage.
        if (w.get() == window) _modal = w;
    }
    // A modal window covers whatever was opened after it.
    if (window) BringToFront(window);
}

Window* Stage::modal() const {
    return _modal.lock().get();
}

// A modal window that is hidden holds nothing back until it is shown again.
Window* Stage::ActiveModal() const {
    Window* window = modal();
    return window && window->visible ? window : nullptr;
}

void Stage::Layout() {
    const Rect screen{{0, 0}, _virtualSize};
    const bool portrait = _virtualSize.y > _virtualSize.x;
    for (const auto& window : _windows) {
        // Hidden windows too: a screen fills its controls before it is first laid out.
        window->UsePortrait(portrait);
        if (!window->visible) continue;
        const float fit = window->FitScale(_virtualSize);
        // Placed in a space enlarged by 1 / fit and then scaled by fit, so the area still matches
        // the screen: at a fit of 0.5, 1280x720 is laid out as 2560x1440.
        window->Place(_referenceSize, _virtualSize / fit);
        window->Layout(Scaling(glm::vec2(fit)), screen);
    }
}

Control* Stage::HitTest(glm::vec2 point) {
    if (Window* modalWindow = ActiveModal()) return modalWindow->HitTest(point);
    for (auto it = _windows.rbegin(); it != _windows.rend(); ++it) {
        if (Control* hit = (*it)->HitTest(point)) return hit;
    }
    return nullptr;
}

PointerEvent Stage::EventFor(Control& target, glm::vec2 point) const {
    PointerEvent e{&target, point, glm::vec2(0)};
    target.ToLocal(point, e.localPosition);
    return e;
}

std::shared_ptr<ScrollView> Stage::ScrollViewOf(Control* control) {
    ScrollView* nearest = nullptr;
    for (Control* c = control; c; c = c->parent()) {
        auto* scroll = dynamic_cast<ScrollView*>(c);
        if (!scroll || !scroll->enabledInHierarchy()) continue;
        if (!nearest) nearest = scroll;
        // A list that shows all it holds passes the pointer on to a page that scrolls.
        if (scroll->maxOffset() != glm::vec2(0)) {
            nearest = scroll;
            break;
        }
    }
    return nearest ? std::static_pointer_cast<ScrollView>(nearest->shared_from_this()) : nullptr;
}

void Stage::Update(float deltaTime) {
    SetScreenSize(Input::windowSize());
    Update(PointerInput::FromEngine(), deltaTime);
}

void Stage::Update(const PointerInput& pointer, float deltaTime) {
    FrameProfiler::Scope scope(FrameStage::Gui);
    // A copy, since tick and event handlers may add or remove windows; kept between frames so
    // that copying allocates nothing once warm.
    _ticking = _windows;
    for (const auto& window : _ticking) window->TickTree(deltaTime);
    _ticking.clear();
    Layout();

    const glm::vec2 point = pointer.position / _pixelScale;
    // Owned for the rest of the routing, since a handler may drop the control from its tree.
    const std::shared_ptr<Control> hit = Shared(HitTest(point));
    const bool hitEnabled = hit && hit->enabledInHierarchy();
    // A disabled control is never hovered, so enabling it under the pointer enters it.
    if (const std::shared_ptr<Control> hover = _hover.lock();
        hover != (hitEnabled ? hit : nullptr)) {
        if (hover) hover->PointerLeave();
        // Set before PointerEnter, so a handler that asks hovered() gets the new control.
        _hover = hitEnabled ? hit : nullptr;
        if (hitEnabled) hit->PointerEnter(EventFor(*hit, point));
    }
    if (hitEnabled && point != _lastPosition) hit->PointerMove(EventFor(*hit, point));
    if (const std::shared_ptr<Control> pressed = _pressed.lock();
        pressed && pressed != hit && pressed->capturesPointer && point != _lastPosition &&
        pressed->enabledInHierarchy()) {
        pressed->PointerMove(EventFor(*pressed, point));
    }

    if (pointer.down) {
        _pressed = hitEnabled ? hit : nullptr;
        // A press on a disabled control can still scroll the view around it, while a capturing
        // control keeps the drag to itself.
        _scroll = hit && hit->capturesPointer ? nullptr : ScrollViewOf(hit.get());
        _downPosition = point;
        _dragging = false;
        if (hitEnabled) hit->PointerDown(EventFor(*hit, point));
    }
    // Done before the release is handled, so a drag that starts on the last frame cancels the
    // press and no click follows.
    if (pointer.held || pointer.up) DragScroll(point, deltaTime);
    if (pointer.up) {
        if (const std::shared_ptr<Control> pressed = _pressed.lock();
            pressed && pressed->enabledInHierarchy()) {
            pressed->PointerUp(EventFor(*pressed, point));
            // PointerUp reaches the pressed control even if the pointer has left it; a click needs
            // the release on it too.
            if (pressed == hit) pressed->Click(EventFor(*pressed, point));
        }
        if (const auto scroll = _scroll.lock(); scroll && _dragging) scroll->EndDrag();
        _pressed.reset();
        _scroll.reset();
        _dragging = false;
    }
    if (pointer.wheel != 0) {
        if (const auto scroll = ScrollViewOf(hit.get())) scroll->Wheel(pointer.wheel);
    }
    // Updated last, since the move tests and DragBy above need the previous frame's point.
    _lastPosition = point;
}

void Stage::DragScroll(glm::vec2 point, float deltaTime) {
    const std::shared_ptr<ScrollView> scroll = _scroll.lock();
    if (!scroll) return;
    if (_dragging) {
        scroll->DragBy(point - _lastPosition, deltaTime);
    } else if (glm::distance(point, _downPosition) > kDragThreshold) {
        _dragging = true;
        if (const std::shared_ptr<Control> pressed = _pressed.lock()) pressed->PointerCancel();
        _pressed.reset();
        // The first step covers the whole way from the press, so the content catches up with the
        // pointer: pressed at y 100, a move to 106 does nothing, one to 112 drags by 12, and later
        // frames add only their own movement.
        scroll->DragBy(point - _downPosition, deltaTime);
    }
}

const DrawList& Stage::Draw() {
    FrameProfiler::Scope scope(FrameStage::Gui);
    // Laid out again, because event handlers run after Update's layout and may have changed the
    // tree.
    Layout();
    _drawList.Begin(_virtualSize, _pixelScale);
    Window* modalWindow = ActiveModal();
    for (const auto& window : _windows) {
        if (window.get() != modalWindow) window->Draw(_drawList, glm::vec4(1));
    }
    if (modalWindow) modalWindow->Draw(_drawList, glm::vec4(1));
    return _drawList;
}

}  // namespace engine::gui
