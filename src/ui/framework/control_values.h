#pragma once
// Putting a value on a control of any kind: text on a label or a button's caption, a picture
// on an image or a button, a new size. Controls of other kinds (and null) are left alone.

#include <string>

#include <glm/vec2.hpp>

#include "engine/gui/control.h"
#include "engine/resources.h"

void SetControlText(engine::gui::Control* control, const std::string& text);
// The text of the control's child "text", the way screens label their boxes and lines.
void SetTextChild(engine::gui::Control* control, const std::string& text);
void SetControlImage(engine::gui::Control* control, engine::TextureRef texture);
// A label's text at fontSize, or wrapped at smallFontSize when it does not fit on one line.
void SetFittedText(engine::gui::Control* control, const std::string& text, float fontSize,
                   float smallFontSize);
// A new design size, the children following it by their anchors and centring the way the
// layout makes them follow a parent that grows on a larger screen.
void ResizeControl(engine::gui::Control* control, glm::vec2 size);
