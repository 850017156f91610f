#pragma once
// The run's frame profiler: counting while its overlay shows (F3 toggles it, --profile shows
// it from the start) or for the whole run when --profile-json asks for the figures at exit.

#include <optional>
#include <string>

#include "engine/frame_profiler.h"
#include "engine/gui/profiler_overlay.h"

namespace engine::gui {
class Stage;
}

class FrameProfiling {
  public:
    // Without a stage (headless) there is no overlay, only the file.
    FrameProfiling(bool showOverlay, std::string jsonPath, engine::gui::Stage* stage);
    ~FrameProfiling();

    // After each frame: the F3 key and the overlay's labels.
    void FrameEnded();
    // Writes the file asked for; false when it cannot be written.
    bool Finish();

  private:
    void UpdateCounting();

    std::string _jsonPath;
    engine::FrameProfiler _profiler;
    std::optional<engine::gui::ProfilerOverlay> _overlay;
};
