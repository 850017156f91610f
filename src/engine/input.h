#pragma once
// Keys and the primary pointer, as one stable snapshot per frame.
// Sources (a window, a test script) deliver events; the app loop folds them in at frame start.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// clang-format off
enum class Key : uint8_t {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Escape, Space, Enter, Backspace, Tab,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        WindowResize,
        // The window lost the keyboard focus or was minimised.
        FocusLost,
        Quit
    };
    Type type = Type::PointerMove;
    Key key = Key::Unknown;
    // Window pixels, y down.
    glm::vec2 position{0};
    glm::ivec2 windowSize{0};
    // Wheel notches, positive away from the user.
    float wheel = 0;

    static InputEvent KeyDown(Key key) { return {Type::KeyDown, key}; }
    static InputEvent KeyUp(Key key) { return {Type::KeyUp, key}; }
    static InputEvent PointerDown(glm::vec2 at) { return {Type::PointerDown, Key::Unknown, at}; }
    static InputEvent PointerMove(glm::vec2 at) { return {Type::PointerMove, Key::Unknown, at}; }
    static InputEvent PointerUp(glm::vec2 at) { return {Type::PointerUp, Key::Unknown, at}; }
    static InputEvent Wheel(float notches) { return {Type::Wheel, Key::Unknown, {}, {}, notches}; }
    static InputEvent WindowResize(glm::ivec2 size) {
        return {Type::WindowResize, Key::Unknown, {}, size};
    }
    static InputEvent FocusLost() { return {Type::FocusLost}; }
    static InputEvent Quit() { return {Type::Quit}; }
};

// One step of the primary pointer's path while it is down: where it went down, each move,
// where it came up.
struct PointerSample {
    enum class Type { Down, Move, Up };
    Type type = Type::Move;
    glm::vec2 position{0};  // window pixels, y down
};

class InputSource {
  public:
    virtual ~InputSource() = default;
    // Appends the events that arrived since the last poll. frame and unscaledTime are the
    // frame being started, for sources that replay a script.
    virtual void Poll(int64_t frame, double unscaledTime, std::vector<InputEvent>& out) = 0;
};

class Input {
  public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetPointer();
    static bool GetPointerDown();
    static bool GetPointerUp();
    static glm::vec2 pointerPosition();
    // This frame's pointer path in the order it happened, so a flick that starts and ends
    // between two frames is still seen from where it started.
    static std::span<const PointerSample> pointerPath() { return _state.pointerPath; }
    // The wheel's notches this frame, positive away from the user.
    static float wheelDelta();
    static glm::ivec2 windowSize();
    // The window lost the focus or was minimised this frame: the player has looked away.
    static bool GetFocusLost();

  private:
    friend class AppLoop;

    // Starts a frame: clears the edges of the last one, then applies the events in order.
    // A press and release inside one frame report both edges and end up not held.
    // Returns true if a Quit event arrived.
    static bool BeginFrame(const std::vector<InputEvent>& events);
    static void Reset();

    struct State {
        std::array<bool, static_cast<size_t>(Key::Count)> held{};
        std::array<bool, static_cast<size_t>(Key::Count)> down{};
        std::array<bool, static_cast<size_t>(Key::Count)> up{};
        bool pointerHeld = false;
        bool pointerDown = false;
        bool pointerUp = false;
        glm::vec2 pointerPosition{0};
        std::vector<PointerSample> pointerPath;
        float wheel = 0;
        glm::ivec2 windowSize{0};
        bool focusLost = false;
    };
    static State _state;
};

}  // namespace engine
