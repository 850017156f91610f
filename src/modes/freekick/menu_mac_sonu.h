#pragma once
// The end-of-match screen: the match's XP lines, both sides' player grids, and next (records
// the match, then back to the menus) or replay (the same match again, nothing saved).

#include "ui/framework/base_gui_menu.h"

class GridController;
class Team;

class Menu_MacSonu : public BaseGUIMenu {
  public:
    static Menu_MacSonu* current;

    void BuildAndShowScores();
    void LoadPlayers(GridController& grid, const Team& team);
    // Records the match through the end-of-match step; false when the save failed.
    bool SaveGame();
    void Next_Click();
    void Again_Click();

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;

  protected:
    void OnDestroy() override;
};
