#pragma once
// Putting a value on a control of any kind: text on a label or a button's caption, a picture
// on an image or a button. Controls of other kinds (and null) are left alone.

#include <string>

#include "engine/gui/control.h"
#include "engine/resources.h"

void SetControlText(engine::gui::Control* control, const std::string& text);
// The text of the control's child "text", the way screens label their boxes and lines.
void SetTextChild(engine::gui::Control* control, const std::string& text);
void SetControlImage(engine::gui::Control* control, engine::TextureRef texture);
// A label's text at fontSize, or wrapped at smallFontSize when it does not fit on one line.
void SetFittedText(engine::gui::Control* control, const std::string& text, float fontSize,
                   float smallFontSize);
