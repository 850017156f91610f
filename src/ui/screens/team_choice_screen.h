#pragma once
// The choice of the user's team for a new competition: the competition's candidates ten at a
// time with their strength, beside a card of the competition and of the pick. Next without a
// pick asks for one in the bar's title; with one, the screen goes on its own way.

#include <string>

#include "data/data_org.h"
#include "ui/framework/base_gui_menu.h"
#include "ui/screens/team_pages.h"

class GridController;

class TeamChoiceScreen : public BaseGUIMenu {
  public:
    GridController* grid = nullptr;
    // Page buttons; taken from the window by name when unset.
    Control* btn_n = nullptr;
    Control* btn_b = nullptr;

    static constexpr glm::vec4 kSelectColor{1, 0, 0, 1};

    const TeamPicker& list() const { return _list; }
    // The picked team, or null.
    const DataTeamPtr& myTeam() const { return _list.selected(); }

    void OnStart() override;
    void OnShow() override;
    void OnNextClick() override;

  protected:
    // askForChoice: the bar's title when next is pressed without a pick.
    explicit TeamChoiceScreen(std::string askForChoice);
    // Next with a team picked.
    virtual void Chosen() = 0;
    const DataOrgPtr& org() const { return _org; }

  private:
    void ShowChoice();

    std::string _askForChoice;
    DataOrgPtr _org;
    TeamPicker _list;
};
