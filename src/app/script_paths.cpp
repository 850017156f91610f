/*
 * Finds the live control that a parsed ControlPath names and reads the text a control shows.
 * Resolve starts at a loaded screen, or at the frame for a tab, and walks down one step at a time;
 * a row step goes through DisplayedRows, which gathers a grid's rows from the control tree. A
 * Found carries either a control or the reason there is none. The control pointers belong to the
 * live tree, so callers resolve again instead of keeping them.
 */
#include "app/script_paths.h"

#include <algorithm>

#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "ui/framework/base_gui_menu.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/grid_row.h"

namespace ScriptPaths {
namespace {

using engine::gui::Control;

constexpr const char* kNavBar = "NavBar";
constexpr const char* kFrame = "Menu";

std::string StepName(const ControlPath& path, const ControlPath::Step& step) {
    // The short names hold on this screen only; elsewhere "back" is looked up as written.
    if (path.screen == kNavBar && (step.name == "back" || step.name == "next")) {
        return "btn_" + step.name;
    }
    return step.name;
}

// Walks the tree below the grid, since rows need not be its direct children. The pointer form of
// any_cast gives null for controls whose data is something else.
void CollectRows(const Control& grid, const Control& at, std::vector<const GridRow*>& rows) {
    for (const auto& child : at.children()) {
        const auto* row = std::any_cast<GridRow*>(&child->data);
        // A row of another grid nested inside does not count, but the search goes on below it. A
        // row of this grid ends its branch, shown or hidden.
        if (row && *row && (*row)->grid && (*row)->grid->control() == &grid) {
            if (child->visible) rows.push_back(*row);
            continue;
        }
        CollectRows(grid, *child, rows);
    }
}

Found Tab(int tab) {
    BaseGUIMenu* frame = BaseGUIMenu::Find(kFrame);
    if (!frame || !frame->control()) return {nullptr, "there is no frame screen to hold tabs"};
    Control* strip = frame->control()->Find("pnl_buttons");
    Control* button = strip ? strip->Find("btn" + std::to_string(tab)) : nullptr;
    if (!button) return {nullptr, "the frame's tab strip has no tab " + std::to_string(tab)};
    return {button, {}};
}

}  // namespace

Found Resolve(const ControlPath& path) {
    if (path.tab >= 0) return Tab(path.tab);
    BaseGUIMenu* screen = BaseGUIMenu::Find(path.screen);
    if (!screen || !screen->control()) return {nullptr, "no screen " + path.screen + " is loaded"};
    Control* at = screen->control();
    // The path covered so far, so a message can say where the walk stopped, as in
    // "Menu_HizliMac/grid1 shows 2 grid rows, not row 3".
    std::string walked = path.screen;
    for (const ControlPath::Step& step : path.steps) {
        if (step.row > 0) {
            const std::vector<Control*> rows = DisplayedRows(*at);
            if (size_t(step.row) > rows.size()) {
                return {nullptr, walked + " shows " + std::to_string(rows.size()) +
                                     " grid rows, not row " + std::to_string(step.row)};
            }
            at = rows[size_t(step.row) - 1];
            walked += "/row " + std::to_string(step.row);
            continue;
        }
        const std::string name = StepName(path, step);
        Control* next = at->Find(name);
        if (!next) return {nullptr, "no control " + name + " in " + walked};
        at = next;
        walked += "/" + name;
    }
    return {at, {}};
}

std::vector<Control*> DisplayedRows(const Control& grid) {
    std::vector<const GridRow*> rows;
    CollectRows(grid, grid, rows);
    // Tree order need not be display order, so rows are put in order of their index.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const GridRow* a, const GridRow* b) { return a->rowIndex < b->rowIndex; });
    std::vector<Control*> controls;
    for (const GridRow* row : rows) controls.push_back(row->control.get());
    return controls;
}

std::optional<std::string> TextOf(const Control& control) {
    if (const auto* label = dynamic_cast<const engine::gui::Label*>(&control)) {
        return label->text();
    }
    if (dynamic_cast<const engine::gui::Button*>(&control)) {
        // A button's caption is its child label named "text"; a button without one has no text to
        // give.
        if (const auto* caption =
                dynamic_cast<const engine::gui::Label*>(control.FindChild("text")))
            return caption->text();
    }
    return std::nullopt;
}

}  // namespace ScriptPaths
