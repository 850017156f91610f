#pragma once
// The group-stage panel under the tournament hub, in three views: one group with its table and
// every week's matches (the user's group first, the others by the group arrows), every group's
// table, and every group's matches of one week (by the week arrows).

#include <vector>

#include "competition/group_manager.h"
#include "ui/framework/base_gui_menu.h"
#include "ui/screens/centred_places.h"

class GridController;
class GridRow;

class Menu_Gruplar : public BaseGUIMenu {
  public:
    static Menu_Gruplar* current;

    enum Panel { kGroup = 0, kAllTables = 1, kAllWeeks = 2 };
    // The largest group stage and the longest group schedule the tournaments have.
    static constexpr int kMaxGroups = 8;
    static constexpr int kMaxWeeks = 6;
    // A group stage this small is shown in the middle of its panels.
    static constexpr size_t kCentredGroups = 5;

    // Taken from the window by their names when the scene leaves them unset.
    std::vector<Control*> panels;
    GridController* grid_standing = nullptr;
    std::vector<GridController*> grid_weeks;
    std::vector<GridController*> grid_groups;   // by group id
    std::vector<GridController*> grid_matches;  // by group id

    void ShowPanel(int panel);
    void LoadGroupStandign(const GroupManager& group, GridController& grid);
    void LoadMatches(int week, const GroupManager& group, GridController& grid);
    void LoadGroupMatches(const GroupManager& group);
    void LoadWeekMatches(int week);
    void ShowGroups();
    // The group of the group view, by its place in the stage.
    void ShowGroup(int index);

    void BackGroup_Click();
    void NextGroup_Click();
    void BackWeek_Click();
    void NextWeek_Click();
    void AllGroups_Click();
    void AllMatches_Click();

    int activePanel() const { return _activePanel; }
    int selWeek() const { return _selWeek; }
    int selGroup() const { return _selGroup; }
    const GroupManagerPtr& myGroup() const { return _myGroup; }

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;
    void OnBackClick() override;

  protected:
    void OnDestroy() override;

  private:
    void StandingRowAdded(const GridController& grid, GridRow& row);
    void SetNavButtons();

    GroupManagerPtr _myGroup;
    std::vector<GroupManagerPtr> _groups;
    int _activePanel = kGroup;
    int _selWeek = 1;
    int _selGroup = 0;
    CentredPlaces _tablePlaces, _weekPlaces;
};
