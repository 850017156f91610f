#pragma once
// Where each frame's CPU time goes, by stage, with the renderer's draw calls and triangles and
// a histogram of frame times; for the F3 overlay and --profile-json. A stage timed inside
// another (the GUI's update inside a component's Update) counts only for the inner one, so the
// stages add up to the frame's work. Without a current profiler the scopes cost one test.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

enum class FrameStage { Input, FixedSteps, Physics, Animation, Update, Gui, Render, Count };
const char* FrameStageName(FrameStage stage);

class FrameProfiler {
  public:
    static constexpr size_t kStages = size_t(FrameStage::Count);
    // Upper bounds of the frame time buckets, in milliseconds; the last bucket is open.
    static constexpr std::array<double, 6> kBucketLimits{8.3, 16.7, 25, 33.3, 50, 100};

    struct Totals {
        std::array<double, kStages> seconds{};
        int64_t drawCalls = 0;
        int64_t triangles = 0;
    };

    // The clock in seconds; steady wall time unless a test gives its own.
    explicit FrameProfiler(std::function<double()> clock = {});
    ~FrameProfiler();
    FrameProfiler(const FrameProfiler&) = delete;
    FrameProfiler& operator=(const FrameProfiler&) = delete;

    // The one the scopes report to; null for none. The frames between a pause and a resume
    // are not in the histogram.
    static FrameProfiler* current() { return _current; }
    static void SetCurrent(FrameProfiler* profiler);

    // What the renderers submitted, added to the current profiler's frame.
    static void CountDraws(int64_t drawCalls, int64_t triangles);

    void BeginFrame();
    void EndFrame();

    // Times its stage while it lives, when a profiler is current.
    class Scope {
      public:
        explicit Scope(FrameStage stage);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        FrameProfiler* _profiler;
        FrameStage _stage;
        FrameStage _outer;
        double _start = 0;
        double _innerBefore = 0;
    };

    int64_t frames() const { return _frames; }
    const Totals& total() const { return _total; }
    const Totals& lastFrame() const { return _last; }
    // Wall time from one frame's start to the next one's, sleep included.
    const std::array<int64_t, kBucketLimits.size() + 1>& histogram() const { return _histogram; }
    double worstFrameSeconds() const { return _worst; }

    nlohmann::json ToJson() const;
    // False (and the file untouched or removed) when it cannot be written.
    bool WriteJson(const std::string& path) const;

  private:
    double Now() const { return _clock(); }
    void AddFrameTime(double seconds);

    static inline FrameProfiler* _current = nullptr;
    std::function<double()> _clock;
    Totals _frame, _last, _total;
    // Time spent in scopes opened inside the open one, to take out of it.
    double _inner = 0;
    FrameStage _open = FrameStage::Count;
    double _frameStart = -1;
    int64_t _frames = 0;
    std::array<int64_t, kBucketLimits.size() + 1> _histogram{};
    double _worst = 0;
};

}  // namespace engine
