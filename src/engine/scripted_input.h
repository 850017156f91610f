#pragma once
// An input source that replays queued events: for tests, bots and headless runs.

#include <optional>
#include <vector>

#include "engine/input.h"

namespace engine {

class ScriptedInput : public InputSource {
  public:
    // The window size is reported with the first frame.
    explicit ScriptedInput(glm::ivec2 windowSize = {1280, 720});

    // Delivered at the start of the given frame (or the next poll, if that frame has passed).
    void AtFrame(int64_t frame, InputEvent event);
    // Delivered at the first frame whose unscaled time has reached the given seconds.
    void AtTime(double unscaledSeconds, InputEvent event);
    // Pointer down at from on the first frame, straight moves, up at to after the given frames.
    void Swipe(int64_t firstFrame, glm::vec2 from, glm::vec2 to, int frames);
    // Nothing left to deliver.
    bool finished() const { return _queue.empty(); }

    void Poll(int64_t frame, double unscaledTime, std::vector<InputEvent>& out) override;

  private:
    struct Entry {
        std::optional<int64_t> frame;
        double time = 0;
        InputEvent event;
    };

    std::vector<Entry> _queue;  // in the order queued
    std::optional<glm::ivec2> _windowSize;
};

}  // namespace engine
