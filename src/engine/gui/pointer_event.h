#pragma once
// Pointer events as controls raise them, and the list of handlers one event calls.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace engine::gui {

class Control;

struct PointerEvent {
    Control* sender = nullptr;
    glm::vec2 position{0};       // stage virtual pixels
    glm::vec2 localPosition{0};  // in the sender's own rectangle, before its transform
};

using PointerHandler = std::function<void(const PointerEvent&)>;

class PointerSignal {
  public:
    void Add(PointerHandler handler) { _handlers.push_back(std::move(handler)); }
    void Clear() { _handlers.clear(); }
    bool empty() const { return _handlers.empty(); }

    // Handlers may add handlers or tear down controls while this runs: each call works on a
    // copy, and handlers added now first hear the next event.
    void Raise(const PointerEvent& event) const {
        const size_t count = _handlers.size();
        for (size_t i = 0; i < count && i < _handlers.size(); ++i) {
            const PointerHandler handler = _handlers[i];
            handler(event);
        }
    }

  private:
    std::vector<PointerHandler> _handlers;
};

}  // namespace engine::gui
