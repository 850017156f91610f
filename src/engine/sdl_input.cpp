/*
 * Drains SDL's event queue on each poll and turns it into the engine's input events, folding mouse
 * and touch into one pointer in window coordinates. The window itself is handled along the way: it
 * is marked damaged or toggled to full screen directly. Two things carry over between polls:
 * whether the starting size was reported, and which finger holds the pointer.
 */
#include "engine/sdl_input.h"

#include <SDL.h>

#include "engine/window.h"

namespace engine {
namespace {

// Letters, digits and function keys are mapped by their distance from the first of their run, so
// Key must list A to Z, Num0 to Num9 and F1 to F12 in order and without gaps: SDLK_d is 3 past
// SDLK_a and gives Key::A + 3.
Key KeyFor(SDL_Keycode code) {
    auto offset = [](Key first, SDL_Keycode distance) {
        return static_cast<Key>(static_cast<int>(first) + distance);
    };
    if (code >= SDLK_a && code <= SDLK_z) return offset(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return offset(Key::Num0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return offset(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Escape;  // the phone's back button
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Enter;
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        default:
            return Key::Unknown;
    }
}

}  // namespace

SdlInput::SdlInput(Window& window) : _window(window) {}

void SdlInput::Poll(int64_t, double, std::vector<InputEvent>& out) {
    // Reported once, ahead of the queue, so the starting size is known even if the window never
    // changes.
    if (!_reportedSize) {
        out.push_back(InputEvent::WindowResize(_window.size()));
        _reportedSize = true;
    }
    // SDL gives finger positions as fractions of the window; scaling by this puts them in the
    // mouse's units: (0.5, 0.25) in 1280 x 720 becomes (640, 180).
    const glm::vec2 windowSize(_window.size());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.push_back(InputEvent::Quit());
                break;
            case SDL_WINDOWEVENT:
                // SIZE_CHANGED comes for changes made by the program as well as by the user, so a
                // full screen toggle is covered too.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    out.push_back(InputEvent::WindowResize({e.window.data1, e.window.data2}));
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                           e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    _window.MarkDamaged();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                           e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    out.push_back(InputEvent::FocusLost());
                }
                break;
            // A phone sends its game to the background.
            case SDL_APP_WILLENTERBACKGROUND:
                out.push_back(InputEvent::FocusLost());
                break;
            case SDL_KEYDOWN:
                // Holding the key sends repeats, which would flip the window back and forth.
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) _window.ToggleFullscreen();
                // Repeats are passed on, so one held key can give many KeyDowns before its KeyUp.
                out.push_back(InputEvent::KeyDown(KeyFor(e.key.keysym.sym)));
                break;
            case SDL_KEYUP:
                out.push_back(InputEvent::KeyUp(KeyFor(e.key.keysym.sym)));
                break;
            // Touches also arrive as synthesised mouse events; the finger events carry them.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    out.push_back(InputEvent::PointerDown({e.button.x, e.button.y}));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    out.push_back(InputEvent::PointerUp({e.button.x, e.button.y}));
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    out.push_back(InputEvent::PointerMove({e.motion.x, e.motion.y}));
                }
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                    // A flipped (natural) wheel reports y with the opposite sign; negating it
                    // gives the same sign for the same turn of the wheel.
                    const float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                              ? -float(e.wheel.y)
                                              : float(e.wheel.y);
                    out.push_back(InputEvent::Wheel(notches));
                }
                break;
            case SDL_FINGERDOWN:
                // The first finger down claims the pointer. A second one is ignored until it
                // lifts, even if the first goes earlier, because its id was never stored.
                if (!_pointerFinger) {
                    _pointerFinger = e.tfinger.fingerId;
                    out.push_back(
                        InputEvent::PointerDown(glm::vec2(e.tfinger.x, e.tfinger.y) * windowSize));
                }
                break;
            case SDL_FINGERMOTION:
                // An empty _pointerFinger equals no id, so fingers that never claimed the pointer
                // fall through.
                if (e.tfinger.fingerId == _pointerFinger) {
                    out.push_back(
                        InputEvent::PointerMove(glm::vec2(e.tfinger.x, e.tfinger.y) * windowSize));
                }
                break;
            case SDL_FINGERUP:
                if (e.tfinger.fingerId == _pointerFinger) {
                    _pointerFinger.reset();
                    out.push_back(
                        InputEvent::PointerUp(glm::vec2(e.tfinger.x, e.tfinger.y) * windowSize));
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
