/*
 * Answers time queries from one shared state, kept in double and narrowed to float on return;
 * inside a fixed step, time and deltaTime switch to the step's values.
 */
#include "engine/time.h"

#include <cmath>
#include <string>

#include "engine/log.h"

namespace engine {

Time::State Time::_state;

float Time::time() {
    return static_cast<float>(_state.inFixedStep ? _state.fixedTime : _state.time);
}

float Time::deltaTime() {
    return _state.inFixedStep ? fixedDeltaTime() : static_cast<float>(_state.delta);
}

float Time::unscaledTime() {
    return static_cast<float>(_state.unscaledTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(_state.unscaledDelta);
}
float Time::timeScale() {
    return static_cast<float>(_state.timeScale);
}

void Time::SetTimeScale(float scale) {
    // A NaN is not < 0, so it needs the finite test.
    if (!std::isfinite(scale) || scale < 0) {
        log::Warning("Time scale must be a finite number >= 0, got " + std::to_string(scale));
        return;
    }
    _state.timeScale = scale;
}

bool Time::inFixedTimeStep() {
    return _state.inFixedStep;
}
float Time::renderBlend() {
    return static_cast<float>(_state.renderBlend);
}
float Time::renderTime() {
    return static_cast<float>(_state.time - (1 - _state.renderBlend) * _state.delta);
}

}  // namespace engine
