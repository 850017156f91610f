#pragma once
// Where a press on a control lands, and whether it would reach the control, for the input that
// presses it (the match bot, scripts).

#include <string>

#include <glm/glm.hpp>

#include "engine/gui/control.h"
#include "engine/gui/stage.h"

// The stage point in the middle of what the control shows (its rectangle cut by its clipping
// ancestors). The stage is laid out first: a control shown this frame has not been yet when
// nothing is drawn (headless), and the press must land where a window would show it.
glm::vec2 StagePointOf(engine::gui::Stage& stage, const engine::gui::Control& control);
// The same point in window pixels, as pointer events carry it.
glm::vec2 WindowPointOf(engine::gui::Stage& stage, const engine::gui::Control& control);

// Why a press at the control's point would not reach it: hidden (it or an ancestor), disabled,
// off the screen, or covered (another control, an overlay or a modal window takes the press,
// or nothing does).
// Empty when it would. A press taken by one of the control's ancestors or descendants counts
// as reaching it: that is the control a player sees under the finger.
std::string WhyNotPressable(engine::gui::Stage& stage, const engine::gui::Control& control);
