#include "engine/gui/profiler_overlay.h"

#include <cstdio>
#include <string>

#include "engine/gui/label.h"
#include "engine/gui/stage.h"
#include "engine/gui/window.h"

namespace engine::gui {
namespace {

constexpr size_t kLines = FrameProfiler::kStages + 3;  // work, stages, draws, histogram
constexpr float kLineHeight = 18;

std::string Format(const char* format, auto... values) {
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

ProfilerOverlay::ProfilerOverlay(Stage& stage) : _stage(stage) {
    _window = std::make_shared<Window>("profiler_overlay");
    _window->size = stage.referenceSize();
    _window->anchors = Anchors::All();
    _window->visible = false;
    for (size_t i = 0; i < kLines; ++i) {
        Label* line = _window->Add<Label>("line" + std::to_string(i));
        // Bottom left, clear of the screens' titles and tabs.
        line->location = {12, stage.referenceSize().y - 12 - kLineHeight * float(kLines - i)};
        line->anchors = {true, false, false, true};
        line->size = {520, kLineHeight};
        line->fontSize = 14;
        line->color = {1, 0.92f, 0.3f, 1};
        _lines.push_back(line);
    }
    _stage.AddWindow(_window);
}

ProfilerOverlay::~ProfilerOverlay() {
    _stage.RemoveWindow(_window.get());
}

void ProfilerOverlay::SetVisible(bool visible) {
    _window->visible = visible;
    if (visible) _stage.AddWindow(_window);  // back on the stage and on top
}

bool ProfilerOverlay::visible() const {
    return _window->visible;
}

void ProfilerOverlay::Refresh(const FrameProfiler& profiler) {
    const int64_t frames = profiler.frames() - _seenFrames;
    if (frames < kRefreshFrames && _seenFrames > 0) return;
    const FrameProfiler::Totals& total = profiler.total();
    const double perFrame = frames > 0 ? 1000.0 / double(frames) : 0;
    double work = 0;
    for (size_t i = 0; i < FrameProfiler::kStages; ++i) {
        const double ms = (total.seconds[i] - _seen.seconds[i]) * perFrame;
        work += ms;
        _lines[i + 1]->SetText(Format("%-12s %6.2f ms", FrameStageName(FrameStage(i)), ms));
    }
    _lines[0]->SetText(Format("frame work   %6.2f ms  (%lld frames)", work, (long long)frames));
    const double draws = double(total.drawCalls - _seen.drawCalls) * perFrame / 1000;
    const double triangles = double(total.triangles - _seen.triangles) * perFrame / 1000;
    _lines[FrameProfiler::kStages + 1]->SetText(
        Format("draw calls %.0f  triangles %.0f", draws, triangles));
    std::string histogram = "frame times:";
    for (size_t i = 0; i < _seenHistogram.size(); ++i) {
        const int64_t count = profiler.histogram()[i] - _seenHistogram[i];
        if (i < FrameProfiler::kBucketLimits.size()) {
            histogram += Format(" <%g:%lld", FrameProfiler::kBucketLimits[i], (long long)count);
        } else {
            histogram += Format(" more:%lld", (long long)count);
        }
    }
    _lines[FrameProfiler::kStages + 2]->SetText(histogram + " ms");
    _seen = total;
    _seenFrames = profiler.frames();
    _seenHistogram = profiler.histogram();
    // Windows added since (a new scene's) go under it.
    if (_window->visible) _stage.BringToFront(_window.get());
}

}  // namespace engine::gui
