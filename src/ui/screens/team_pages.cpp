/*
 * Pages a team list onto a grid and keeps the pick across pages. Every page change ends in
 * LoadTeams, which binds a table of the page's teams; the grid reports each new row to RowAdded,
 * which colours the picked one again. A click runs Select, which moves the mark and tells the
 * owner. The picked team outlives a page change, while the row pointer is valid only for the page
 * that is bound.
 */
#include "ui/screens/team_pages.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "ui/framework/control_values.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/grid_row.h"

namespace TeamPages {

// With 17 teams, 0 leads to 10, and 10 leads to 20, which is past the end and wraps to 0.
int Next(int start, int count, int limit) {
    start += limit;
    return start >= count ? 0 : start;
}

// With 17 teams, back from 0 falls below zero, and the remainder 7 puts the last page at 10. With
// 20 the remainder is 0, so it is 20 - 10 = 10. The max keeps an empty list at 0.
int Back(int start, int count, int limit) {
    start -= limit;
    if (start >= 0) return start;
    const int rest = count % limit;
    return rest == 0 ? std::max(0, count - limit) : count - rest;
}

}  // namespace TeamPages

TeamPicker::TeamPicker(glm::vec4 selectColor, FillRow fill)
    : _selectColor(selectColor), _fill(std::move(fill)) {}

void TeamPicker::Attach(GridController* grid) {
    _grid = grid;
    if (!_grid) return;
    _grid->NewRowAdded = [this](GridController&, GridRow& row) { RowAdded(row); };
    _grid->RowMouseClick = [this](GridRow& row, const engine::gui::PointerEvent&) { Select(row); };
}

void TeamPicker::SetTeams(std::vector<DataTeamPtr> teams) {
    _teams = std::move(teams);
    _selected = nullptr;
    LoadTeams(0);
}

void TeamPicker::NextPage() {
    LoadTeams(TeamPages::Next(_start, int(_teams.size())));
}

void TeamPicker::BackPage() {
    LoadTeams(TeamPages::Back(_start, int(_teams.size())));
}

void TeamPicker::LoadTeams(int start) {
    _start = start;
    // The old rows go with the bind; a new row of the picked team takes the selection again.
    _selRow = nullptr;
    // ShowPage uses the grid unchecked and relies on this return.
    if (!_grid) return;
    DataTable table;
    const int end = std::min(start + TeamPages::kLimit, int(_teams.size()));
    for (int i = start; i < end; ++i) {
        const DataTeamPtr& team = _teams[size_t(i)];
        DataRow& row = table.NewRow();
        // The stored types matter: Select casts this value to DataTeamPtr and RowAdded casts the
        // id to int, and any_cast throws on another type.
        row["team"] = team;
        row["id"] = team->id;
        if (_fill) _fill(row, *team);
    }
    _grid->BindTable(&table);
    ShowPage();
}

void TeamPicker::RowAdded(GridRow& row) {
    Paint(&row, kRestColor);
    const std::any* id = row.items.Find("id");
    if (_selected && id && std::any_cast<int>(*id) == _selected->id) {
        _selRow = &row;
        Paint(_selRow, _selectColor);
    }
}

void TeamPicker::Select(GridRow& row) {
    const std::any* team = row.items.Find("team");
    if (!team) return;
    // The old row is unpainted first, so a second click on the same row still leaves it coloured.
    Paint(_selRow, kRestColor);
    _selRow = &row;
    _selected = std::any_cast<DataTeamPtr>(*team);
    Paint(_selRow, _selectColor);
    if (SelectionChanged) SelectionChanged();
}

void TeamPicker::Paint(GridRow* row, glm::vec4 color) {
    if (!row) return;
    if (engine::gui::Control* mark = (*row)["mark"]) mark->color = color;
}

// "3 / 17" in the grid's "page" label, when it has one.
void TeamPicker::ShowPage() {
    engine::gui::Control* page = _grid->control() ? _grid->control()->Find("page") : nullptr;
    if (!page) return;
    const int count = int(_teams.size());
    // Rounded up: 17 teams give 26 / 10 = 2 pages, and an empty list still reads "1 / 1".
    const int pages = std::max(1, (count + TeamPages::kLimit - 1) / TeamPages::kLimit);
    SetControlText(page,
                   std::to_string(_start / TeamPages::kLimit + 1) + " / " + std::to_string(pages));
}
