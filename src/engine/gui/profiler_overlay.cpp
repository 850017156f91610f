/*
 * Builds a grid of labels over a dark panel once, then rewrites its figures from a FrameProfiler's
 * running totals. The constructor lays out the grid and writes the fixed texts. Refresh subtracts
 * the snapshot it took last time from the current totals, averages over the frames between and
 * stores a new snapshot. The label pointers in _rows are borrowed from the controls under _window,
 * which the overlay keeps alive. The stage must outlive the overlay, because the destructor takes
 * the window off it.
 */
#include "engine/gui/profiler_overlay.h"

#include <cstdio>
#include <string>

#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/stage.h"
#include "engine/gui/window.h"

namespace engine::gui {
namespace {

constexpr float kRowHeight = 17;
constexpr float kFontSize = 13;
constexpr float kPadding = 8;
// Columns: a row's name, then numbers right-aligned in cells of one width, so digits line up.
constexpr float kNameWidth = 104;
constexpr float kCellWidth = 50;
constexpr size_t kCells = FrameProfiler::kBucketLimits.size() + 1;
// The frame's work, the stages, draw calls, triangles, the histogram's limits and counts.
constexpr size_t kRows = FrameProfiler::kStages + 5;
// Row 0 is the frame's work and rows 1 to kStages are the stages, so the draw calls follow
// directly and the triangles sit one row further.
constexpr size_t kDrawsRow = FrameProfiler::kStages + 1;
constexpr size_t kHistogramRow = FrameProfiler::kStages + 3;

constexpr glm::vec4 kText{1, 0.92f, 0.3f, 1};
constexpr glm::vec4 kDim{0.75f, 0.78f, 0.85f, 1};

// The compiler cannot match the values to the format here, so callers must: %zu for a size_t, %lld
// for a long long. Text past 63 characters is cut off.
std::string Format(const char* format, auto... values) {
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

ProfilerOverlay::ProfilerOverlay(Stage& stage) : _stage(stage) {
    _window = std::make_shared<Window>("profiler_overlay");
    _window->size = stage.referenceSize();
    _window->anchors = Anchors::All();
    _window->visible = false;
    // Bottom left, clear of the screens' titles and tabs, on a dark panel that keeps the
    // figures legible over a bright pitch or menu.
    auto* panel = _window->Add<Image>("panel");
    panel->size = {kPadding * 2 + kNameWidth + kCellWidth * float(kCells),
                   kPadding * 2 + kRowHeight * float(kRows)};
    panel->location = {8, stage.referenceSize().y - 8 - panel->size.y};
    panel->anchors = {true, false, false, true};
    panel->color = {0.04f, 0.06f, 0.1f, 0.8f};
    auto cell = [&](size_t row, int column, TextAnchor anchor, glm::vec4 color) {
        // Beside the panel, not in it: a child takes on its parent's colour.
        Label* label = _window->Add<Label>(Format("row%zu_%d", row, column));
        // Column -1 is the name. Column 1, for instance, starts at 104 + 50 * 1 = 154 inside the
        // padding.
        const float x = column < 0 ? 0 : kNameWidth + kCellWidth * float(column);
        label->location =
            panel->location + glm::vec2(kPadding + x, kPadding + kRowHeight * float(row));
        label->anchors = panel->anchors;
        label->size = {column < 0 ? kNameWidth : kCellWidth - 4, kRowHeight};
        label->fontSize = kFontSize;
        label->textAnchor = anchor;
        label->color = color;
        return label;
    };
    for (size_t row = 0; row < kRows; ++row) {
        _rows.push_back({cell(row, -1, TextAnchor::MiddleLeft, kDim)});
        for (int column = 0; column < int(kCells); ++column) {
            _rows.back().push_back(cell(row, column, TextAnchor::MiddleRight, kText));
        }
    }
    _rows[0][0]->SetText("frame work");
    _rows[0][kCells - 1]->SetText("frames");
    _rows[0][kCells - 1]->textAnchor = TextAnchor::MiddleLeft;
    // Entry 0 of a row is its name, so column c sits at entry c + 1: the value goes to entry 1 and
    // its unit to entry 2. Row 0 takes the unit too but already has its name.
    for (size_t row = 0; row <= FrameProfiler::kStages; ++row) {
        if (row > 0) _rows[row][0]->SetText(FrameStageName(FrameStage(row - 1)));
        _rows[row][2]->SetText("ms");
        _rows[row][2]->textAnchor = TextAnchor::MiddleLeft;
        _rows[row][2]->color = kDim;
    }
    _rows[kDrawsRow][0]->SetText("draw calls");
    _rows[kDrawsRow + 1][0]->SetText("triangles");
    _rows[kHistogramRow][0]->SetText("frame time, ms");
    _rows[kHistogramRow + 1][0]->SetText("frames");
    for (size_t i = 0; i < kCells; ++i) {
        Label* limit = _rows[kHistogramRow][i + 1];
        limit->color = kDim;
        limit->SetText(i < FrameProfiler::kBucketLimits.size()
                           ? Format("<%g", FrameProfiler::kBucketLimits[i])
                           : std::string("more"));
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
    // The first refresh does not wait for 30 frames, since _seenFrames is still 0 then.
    if (frames < kRefreshFrames && _seenFrames > 0) return;
    const FrameProfiler::Totals& total = profiler.total();
    // Turns seconds over the interval into milliseconds per frame: 0.06 s in 30 frames gives 0.06
    // * 1000 / 30 = 2 ms. No new frames gives 0 rather than a division by zero.
    const double perFrame = frames > 0 ? 1000.0 / double(frames) : 0;
    double work = 0;
    for (size_t i = 0; i < FrameProfiler::kStages; ++i) {
        const double ms = (total.seconds[i] - _seen.seconds[i]) * perFrame;
        work += ms;
        _rows[i + 1][1]->SetText(Format("%.2f", ms));
    }
    _rows[0][1]->SetText(Format("%.2f", work));
    _rows[0][kCells - 2]->SetText(Format("%lld", (long long)frames));
    // Counts need no milliseconds, so the 1000 in perFrame is divided out again: 3600 calls in 30
    // frames show as 120.
    const double draws = double(total.drawCalls - _seen.drawCalls) * perFrame / 1000;
    const double triangles = double(total.triangles - _seen.triangles) * perFrame / 1000;
    _rows[kDrawsRow][1]->SetText(Format("%.0f", draws));
    _rows[kDrawsRow + 1][1]->SetText(Format("%.0f", triangles));
    for (size_t i = 0; i < kCells; ++i) {
        const int64_t count = profiler.histogram()[i] - _seenHistogram[i];
        _rows[kHistogramRow + 1][i + 1]->SetText(Format("%lld", (long long)count));
    }
    // Stored only after the differences above are worked out, as they are taken against the old
    // snapshot.
    _seen = total;
    _seenFrames = profiler.frames();
    _seenHistogram = profiler.histogram();
    // Windows added since (a new scene's) go under it.
    if (_window->visible) _stage.BringToFront(_window.get());
}

}  // namespace engine::gui
