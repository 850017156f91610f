/*
 * Switches frame counting on while a JSON path is set or the overlay is visible. Each change of
 * visibility has to be followed by UpdateCounting.
 */
#include "app/frame_profiling.h"

#include "engine/input.h"
#include "engine/log.h"

FrameProfiling::FrameProfiling(bool showOverlay, std::string jsonPath, engine::gui::Stage* stage)
    : _jsonPath(std::move(jsonPath)) {
    if (stage) {
        _overlay.emplace(*stage);
        _overlay->SetVisible(showOverlay);
    }
    UpdateCounting();
}

FrameProfiling::~FrameProfiling() {
    // The current profiler may be this object's member, so it must be unset before that goes.
    engine::FrameProfiler::SetCurrent(nullptr);
}

void FrameProfiling::FrameEnded() {
    if (!_overlay) return;
    if (engine::Input::GetKeyDown(engine::Key::F3)) {
        _overlay->SetVisible(!_overlay->visible());
        UpdateCounting();
    }
    if (_overlay->visible()) _overlay->Refresh(_profiler);
}

void FrameProfiling::UpdateCounting() {
    // Without a stage there is no overlay, and the path alone decides.
    const bool counting = !_jsonPath.empty() || (_overlay && _overlay->visible());
    engine::FrameProfiler::SetCurrent(counting ? &_profiler : nullptr);
}

// With no path there is nothing to write, which counts as success.
bool FrameProfiling::Finish() {
    if (_jsonPath.empty()) return true;
    if (_profiler.WriteJson(_jsonPath)) return true;
    engine::log::Warning("the frame profile could not be written to " + _jsonPath);
    return false;
}
