/*
 * Folds a frame's events into one static snapshot that the getters read. BeginFrame first clears
 * what belongs to a single frame (edges, wheel, focus loss, pointer path), then applies the events
 * in order. Held keys, pointer position and window size carry over until an event changes them.
 */
#include "engine/input.h"

namespace engine {
namespace {

// A value outside the enumeration shares slot 0 with Key::Unknown. BeginFrame ends by clearing
// that slot, so such a key reads as not pressed.
size_t Index(Key key) {
    const auto i = static_cast<size_t>(key);
    return i < static_cast<size_t>(Key::Count) ? i : 0;
}

}  // namespace

Input::State Input::_state;

bool Input::GetKey(Key key) {
    return _state.held[Index(key)];
}
bool Input::GetKeyDown(Key key) {
    return _state.down[Index(key)];
}
bool Input::GetKeyUp(Key key) {
    return _state.up[Index(key)];
}
bool Input::GetPointer() {
    return _state.pointerHeld;
}
bool Input::GetPointerDown() {
    return _state.pointerDown;
}
bool Input::GetPointerUp() {
    return _state.pointerUp;
}
glm::vec2 Input::pointerPosition() {
    return _state.pointerPosition;
}
float Input::wheelDelta() {
    return _state.wheel;
}
glm::ivec2 Input::windowSize() {
    return _state.windowSize;
}
bool Input::GetFocusLost() {
    return _state.focusLost;
}

// Edges are flags, not counts: down, up, down in one frame sets both edges once and leaves the key
// held.
bool Input::BeginFrame(const std::vector<InputEvent>& events) {
    _state.down.fill(false);
    _state.up.fill(false);
    _state.pointerDown = false;
    _state.pointerUp = false;
    _state.wheel = 0;
    _state.focusLost = false;
    _state.pointerPath.clear();
    bool quit = false;
    for (const InputEvent& e : events) {
        const size_t key = Index(e.key);
        switch (e.type) {
            case InputEvent::Type::KeyDown:
                // Key repeat arrives as more downs; only the first counts as a press.
                if (!_state.held[key]) _state.down[key] = true;
                _state.held[key] = true;
                break;
            case InputEvent::Type::KeyUp:
                // A release with no press on record, as after Reset, gives no edge.
                if (_state.held[key]) _state.up[key] = true;
                _state.held[key] = false;
                break;
            case InputEvent::Type::PointerDown:
                // A repeated down while held moves the position but adds no second edge or Down
                // sample.
                if (!_state.pointerHeld) {
                    _state.pointerDown = true;
                    _state.pointerPath.push_back({PointerSample::Type::Down, e.position});
                }
                _state.pointerHeld = true;
                _state.pointerPosition = e.position;
                break;
            case InputEvent::Type::PointerMove:
                // Moves without a press update the position only, so each path segment follows a
                // Down, perhaps from an earlier frame.
                if (_state.pointerHeld)
                    _state.pointerPath.push_back({PointerSample::Type::Move, e.position});
                _state.pointerPosition = e.position;
                break;
            case InputEvent::Type::PointerUp:
                if (_state.pointerHeld) {
                    _state.pointerUp = true;
                    _state.pointerPath.push_back({PointerSample::Type::Up, e.position});
                }
                _state.pointerHeld = false;
                _state.pointerPosition = e.position;
                break;
            case InputEvent::Type::Wheel:
                _state.wheel += e.wheel;
                break;
            case InputEvent::Type::WindowResize:
                _state.windowSize = e.windowSize;
                break;
            case InputEvent::Type::FocusLost:
                _state.focusLost = true;
                break;
            case InputEvent::Type::Quit:
                // Later events are still applied, so the snapshot is complete on the last frame
                // too.
                quit = true;
                break;
        }
    }
    // Key::Unknown collects unmapped keys; never report it.
    _state.held[0] = _state.down[0] = _state.up[0] = false;
    return quit;
}

// Forgets the window size as well; it reads zero until the next WindowResize.
void Input::Reset() {
    _state = State{};
}

}  // namespace engine
