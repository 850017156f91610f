#pragma once
// The club choice of a new league: the competition's clubs ten at a time with their strength,
// one of them picked as the user's club; next goes on to the season's start.

#include "data/data_org.h"
#include "ui/framework/base_gui_menu.h"
#include "ui/screens/team_pages.h"

class GridController;

class Menu_TakimSec : public BaseGUIMenu {
  public:
    static Menu_TakimSec* current;

    Menu_TakimSec();

    GridController* grid = nullptr;
    // Page buttons; taken from the window by name when unset.
    Control* btn_n = nullptr;
    Control* btn_b = nullptr;

    static constexpr glm::vec4 kSelectColor{1, 0, 0, 1};

    const TeamPicker& list() const { return _list; }
    // The picked club, or null.
    const DataTeamPtr& myTeam() const { return _list.selected(); }

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;
    void OnBackClick() override;
    void OnNextClick() override;

  protected:
    void OnDestroy() override;

  private:
    void ShowChoice();

    DataOrgPtr _org;
    TeamPicker _list;
};
