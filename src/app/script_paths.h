#pragma once
// The controls a script's paths name, found in the live screens (BaseGUIMenu::Find).

#include <optional>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/gui/control.h"

namespace ScriptPaths {

struct Found {
    engine::gui::Control* control = nullptr;
    std::string problem;  // why there is none
};

// The screen's descendant by each name in turn (Control::Find), or the displayed row of a grid;
// "tab N" is the frame's tab strip button "btn" + N. The navigation bar's buttons answer to
// "back" and "next" as well as to their names.
Found Resolve(const ControlPath& path);
// The rows the grid on this control shows, top first.
std::vector<engine::gui::Control*> DisplayedRows(const engine::gui::Control& grid);
// A label's text or a button's caption; nullopt for other controls.
std::optional<std::string> TextOf(const engine::gui::Control& control);

}  // namespace ScriptPaths
