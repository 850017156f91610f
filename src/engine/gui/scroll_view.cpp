#include "engine/gui/scroll_view.h"

#include <cmath>

namespace engine::gui {
namespace {

constexpr float kInertiaDecayPerSecond = 4.0f;
constexpr float kStopSpeed = 5.0f;  // virtual pixels per second

}  // namespace

glm::vec2 ScrollView::maxOffset() const {
    return glm::max(glm::vec2(0), _content - layoutSize()) * Axes();
}

void ScrollView::ScrollTo(glm::vec2 offset) {
    // Before the first layout the content is unknown: the layout clamps the far end then.
    const glm::vec2 far = _placed ? maxOffset() : glm::vec2(1e30f) * Axes();
    _offset = glm::clamp(offset, glm::vec2(0), far);
}

void ScrollView::Wheel(float notches) {
    _velocity = glm::vec2(0);
    const glm::vec2 along = vertical ? glm::vec2(0, 1) : glm::vec2(1, 0);
    ScrollTo(_offset - along * notches * wheelStep);
}

void ScrollView::DragBy(glm::vec2 delta, float deltaTime) {
    _dragging = true;
    const glm::vec2 before = _offset;
    ScrollTo(_offset - delta * Axes());
    if (deltaTime > 0) {
        // Smoothed, so one uneven frame does not decide the fling.
        _velocity = glm::mix(_velocity, (_offset - before) / deltaTime, 0.5f);
    }
}

void ScrollView::EndDrag() {
    _dragging = false;
    if (!inertia) _velocity = glm::vec2(0);
}

std::shared_ptr<Control> ScrollView::CloneSelf() const {
    auto copy = std::make_shared<ScrollView>(*this);
    copy->_velocity = glm::vec2(0);
    copy->_dragging = false;
    copy->_placed = false;
    return copy;
}

void ScrollView::ChildrenPlaced() {
    _content = glm::vec2(0);
    for (const auto& child : children()) {
        if (child->visible) {
            _content = glm::max(_content, child->layoutLocation() + child->layoutSize());
        }
    }
    _placed = true;
    ScrollTo(_offset);
}

void ScrollView::Tick(float deltaTime) {
    if (_dragging || _velocity == glm::vec2(0)) return;
    const glm::vec2 before = _offset;
    ScrollTo(_offset + _velocity * deltaTime);
    // An edge stops the fling on its axis.
    for (int axis = 0; axis < 2; ++axis) {
        if (_offset[axis] == before[axis]) _velocity[axis] = 0;
    }
    _velocity *= std::exp(-kInertiaDecayPerSecond * deltaTime);
    if (glm::length(_velocity) < kStopSpeed) _velocity = glm::vec2(0);
}

}  // namespace engine::gui
