#pragma once
// A scripted press and release on a control's centre: down on the next frame, up on the one
// after, in window pixels of the stage.

#include "engine/gui/control.h"
#include "engine/gui/stage.h"
#include "engine/scripted_input.h"
#include "engine/time.h"

namespace test_support {

inline void QueueTap(engine::ScriptedInput& input, const engine::gui::Stage& stage,
                     const engine::gui::Control& control) {
    const engine::gui::Rect bounds = control.worldBounds();
    const glm::vec2 at = (bounds.min + bounds.max) * 0.5f * stage.pixelScale();
    const int64_t frame = engine::Time::frameCount() + 1;
    input.AtFrame(frame, engine::InputEvent::PointerMove(at));
    input.AtFrame(frame, engine::InputEvent::PointerDown(at));
    input.AtFrame(frame + 1, engine::InputEvent::PointerUp(at));
}

}  // namespace test_support
