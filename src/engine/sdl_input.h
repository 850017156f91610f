#pragma once
// Input from SDL events for windowed runs: the mouse and the first finger both act as the
// primary pointer. F11 toggles the window's full screen here, before the game sees it.

#include <optional>

#include "engine/input.h"

namespace engine {

class Window;

class SdlInput : public InputSource {
  public:
    explicit SdlInput(Window& window);
    void Poll(int64_t frame, double unscaledTime, std::vector<InputEvent>& out) override;

  private:
    Window& _window;
    bool _reportedSize = false;
    // The finger acting as the pointer while it is down.
    std::optional<int64_t> _pointerFinger;
};

}  // namespace engine
