/*
 * Keeps a list of events keyed by a frame number or an unscaled time, and hands each one over
 * once, in the order queued, when Poll finds it due.
 */
#include "engine/scripted_input.h"

#include <algorithm>

#include "engine/time.h"

namespace engine {

ScriptedInput::ScriptedInput(glm::ivec2 windowSize) : _windowSize(windowSize) {}

void ScriptedInput::AtFrame(int64_t frame, InputEvent event) {
    _queue.push_back({frame, 0, event});
}

void ScriptedInput::AtTime(double unscaledSeconds, InputEvent event) {
    _queue.push_back({std::nullopt, unscaledSeconds, event});
}

// A count of 4 gives down, moves at 1/4, 2/4 and 3/4 of the way, then up on firstFrame + 4; a
// count of 1 or less gives down and up with no move.
void ScriptedInput::Swipe(int64_t firstFrame, glm::vec2 from, glm::vec2 to, int frames) {
    frames = std::max(frames, 1);
    AtFrame(firstFrame, InputEvent::PointerDown(from));
    for (int i = 1; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        AtFrame(firstFrame + i, InputEvent::PointerMove(from + (to - from) * t));
    }
    AtFrame(firstFrame + frames, InputEvent::PointerUp(to));
}

void ScriptedInput::Poll(int64_t frame, double unscaledTime, std::vector<InputEvent>& out) {
    if (_windowSize) {
        out.push_back(InputEvent::WindowResize(*_windowSize));
        _windowSize.reset();
    }
    auto due = [&](const Entry& e) {
        return e.frame ? *e.frame <= frame : e.time <= unscaledTime + Time::kTolerance;
    };
    for (const Entry& e : _queue) {
        if (due(e)) out.push_back(e.event);
    }
    // The same test as in the loop, so exactly the delivered events are removed.
    std::erase_if(_queue, due);
}

}  // namespace engine
