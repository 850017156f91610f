#pragma once
// The frame profiler's overlay: a dark panel in a corner over every other window, with the
// stages' CPU time, the draw calls and the frame times since its last refresh in columns.

#include <memory>
#include <vector>

#include "engine/frame_profiler.h"

namespace engine::gui {

class Label;
class Stage;
class Window;

class ProfilerOverlay {
  public:
    // Hidden until shown; the window stays on the stage across scene loads.
    explicit ProfilerOverlay(Stage& stage);
    ~ProfilerOverlay();
    ProfilerOverlay(const ProfilerOverlay&) = delete;
    ProfilerOverlay& operator=(const ProfilerOverlay&) = delete;

    void SetVisible(bool visible);
    bool visible() const;

    // After a frame: every kRefreshFrames frames the labels show the averages since the last
    // refresh, so they stay readable.
    void Refresh(const FrameProfiler& profiler);

    static constexpr int64_t kRefreshFrames = 30;

  private:
    Stage& _stage;
    std::shared_ptr<Window> _window;
    std::vector<std::vector<Label*>> _rows;  // a name, then the cells
    FrameProfiler::Totals _seen;
    int64_t _seenFrames = 0;
    std::array<int64_t, FrameProfiler::kBucketLimits.size() + 1> _seenHistogram{};
};

}  // namespace engine::gui
