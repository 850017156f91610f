#pragma once
// What the week's fixtures and the week's results have in common: a grid of the league week's
// matches, the user's match marked in yellow.

#include "ui/framework/base_gui_menu.h"

class GridController;
class GridRow;

class WeekMatchesScreen : public BaseGUIMenu {
  public:
    GridController* grid = nullptr;

    // Every match of that week of the league, in the group's order.
    void LoadMatches(int week);
    void NewRowAdded(GridRow& row);

    void OnStart() override;
};
