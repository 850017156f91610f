/*
 * Measures where frame time goes and averages it over the run. Between BeginFrame and EndFrame,
 * Scope objects add their time and CountDraws its counts to the current profiler's _frame;
 * EndFrame copies that to _last and adds it to the totals, which ToJson divides by the frame
 * count. The histogram is fed separately, by the time from one BeginFrame to the next, so it
 * includes time spent outside the stages. Without a current profiler, Scope and CountDraws do
 * nothing.
 */
#include "engine/frame_profiler.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double PerFrame(double sum, int64_t frames) {
    return frames > 0 ? sum / double(frames) : 0;
}

}  // namespace

const char* FrameStageName(FrameStage stage) {
    // Indexed by the FrameStage value, so the order must follow the enum. The names are also the
    // stage keys in the JSON.
    static constexpr const char* kNames[] = {"input",  "fixed_steps", "physics", "animation",
                                             "update", "gui",         "render"};
    return size_t(stage) < std::size(kNames) ? kNames[size_t(stage)] : "?";
}

// A clock passed in must give seconds that are never negative, because a negative _frameStart
// means there is no earlier frame to measure from.
FrameProfiler::FrameProfiler(std::function<double()> clock)
    : _clock(clock ? std::move(clock) : SteadySeconds) {}

FrameProfiler::~FrameProfiler() {
    if (_current == this) _current = nullptr;
}

void FrameProfiler::SetCurrent(FrameProfiler* profiler) {
    // Forgets the old frame start, so the time during which this profiler was not current isn't
    // counted as one long frame.
    if (profiler && profiler != _current) profiler->_frameStart = -1;
    _current = profiler;
}

void FrameProfiler::BeginFrame() {
    const double now = Now();
    if (_frameStart >= 0) AddFrameTime(now - _frameStart);
    _frameStart = now;
    _frame = {};
}

void FrameProfiler::CountDraws(int64_t drawCalls, int64_t triangles) {
    if (!_current) return;
    _current->_frame.drawCalls += drawCalls;
    _current->_frame.triangles += triangles;
}

void FrameProfiler::EndFrame() {
    _last = _frame;
    for (size_t i = 0; i < kStages; ++i) _total.seconds[i] += _frame.seconds[i];
    _total.drawCalls += _frame.drawCalls;
    _total.triangles += _frame.triangles;
    ++_frames;
}

void FrameProfiler::AddFrameTime(double seconds) {
    const double ms = seconds * 1000;
    // A time equal to a limit goes to the bucket above it, and one at or past the last limit to a
    // final open bucket, so _histogram needs one entry more than kBucketLimits.
    size_t bucket = 0;
    while (bucket < kBucketLimits.size() && ms >= kBucketLimits[bucket]) ++bucket;
    ++_histogram[bucket];
    _worst = std::max(_worst, seconds);
}

FrameProfiler::Scope::Scope(FrameStage stage) : _profiler(_current), _stage(stage) {
    if (!_profiler) return;
    _outer = _profiler->_open;
    _profiler->_open = stage;
    _innerBefore = _profiler->_inner;
    _profiler->_inner = 0;
    _start = _profiler->Now();
}

// Gives a stage its own time without that of scopes nested in it. With a 3 ms gui scope inside a
// 10 ms update scope, gui adds 3 - 0 and leaves _inner at 3, then update adds 10 - 3 = 7. The full
// 10 ms goes into _inner for whatever encloses update. Scopes must close in the reverse order of
// opening.
FrameProfiler::Scope::~Scope() {
    if (!_profiler) return;
    const double elapsed = _profiler->Now() - _start;
    _profiler->_frame.seconds[size_t(_stage)] += elapsed - _profiler->_inner;
    _profiler->_open = _outer;
    _profiler->_inner = _innerBefore + elapsed;
}

nlohmann::json FrameProfiler::ToJson() const {
    nlohmann::json stages = nlohmann::json::object();
    double work = 0;
    for (size_t i = 0; i < kStages; ++i) {
        stages[FrameStageName(FrameStage(i))] = PerFrame(_total.seconds[i], _frames) * 1000;
        work += _total.seconds[i];
    }
    nlohmann::json histogram = nlohmann::json::array();
    for (size_t i = 0; i < _histogram.size(); ++i) {
        nlohmann::json bucket = {{"frames", _histogram[i]}};
        bucket["from_ms"] = i == 0 ? 0.0 : kBucketLimits[i - 1];
        // The last bucket has no upper limit, which null stands for.
        bucket["below_ms"] = i < kBucketLimits.size() ? nlohmann::json(kBucketLimits[i]) : nullptr;
        histogram.push_back(bucket);
    }
    return {
        {"frames", _frames},
        {"cpu_ms_per_frame", stages},
        {"work_ms_per_frame", PerFrame(work, _frames) * 1000},
        {"draw_calls_per_frame", PerFrame(double(_total.drawCalls), _frames)},
        {"triangles_per_frame", PerFrame(double(_total.triangles), _frames)},
        {"frame_time_histogram", histogram},
        {"worst_frame_ms", _worst * 1000},
    };
}

bool FrameProfiler::WriteJson(const std::string& path) const {
    // Written beside and renamed over, so a failed write leaves no half file behind.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << ToJson().dump(2) << '\n';
        if (!out.flush()) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    // The block above has closed the stream by now, which some platforms require before a rename.
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (!error) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace engine
