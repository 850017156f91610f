#pragma once
// A team list shown ten rows at a time on a grid: the page buttons wrap both ways, and the
// selection is kept by team id, so a team picked on one page is still picked (and coloured)
// when its page comes round again. Every team picker of the menus pages this way.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "data/data_team.h"
#include "ui/framework/data_table.h"

class GridController;
class GridRow;

namespace TeamPages {

constexpr int kLimit = 10;

// The start of the page after the one at start; after the last page the first again.
int Next(int start, int count, int limit = kLimit);
// The start of the page before; before the first page the last one, the page that starts at
// the largest multiple of limit below count.
int Back(int start, int count, int limit = kLimit);

}  // namespace TeamPages

class TeamPicker {
  public:
    // The row values of one team; the picker adds "team" and "id" itself.
    using FillRow = std::function<void(DataRow& row, DataTeam& team)>;

    // Unselected rows keep their "mark" black; the selected one takes selectColor.
    static constexpr glm::vec4 kRestColor{0, 0, 0, 1};

    TeamPicker(glm::vec4 selectColor, FillRow fill);

    // Takes over the grid's row events. A null grid leaves the picker without rows.
    void Attach(GridController* grid);
    // A new list: first page, nothing selected.
    void SetTeams(std::vector<DataTeamPtr> teams);
    void NextPage();
    void BackPage();
    // The rows of the teams from start on, at most a page of them.
    void LoadTeams(int start);

    int start() const { return _start; }
    const std::vector<DataTeamPtr>& teams() const { return _teams; }
    // The picked team, or null.
    const DataTeamPtr& selected() const { return _selected; }
    // The picked team's row when it is on the page shown, or null.
    GridRow* selRow() const { return _selRow; }

    // Raised when a click picks a team.
    std::function<void()> SelectionChanged;

  private:
    void RowAdded(GridRow& row);
    void Select(GridRow& row);
    static void Paint(GridRow* row, glm::vec4 color);
    void ShowPage();

    glm::vec4 _selectColor;
    FillRow _fill;
    GridController* _grid = nullptr;
    std::vector<DataTeamPtr> _teams;
    int _start = 0;
    DataTeamPtr _selected;
    GridRow* _selRow = nullptr;
};
