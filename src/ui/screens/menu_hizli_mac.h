#pragma once
// The quick match: the user's team and the rival picked from two paged lists of the same
// teams, clubs (tab 0) or national teams (tab 1); play starts a friendly between them.

#include <vector>

#include "data/data_team.h"
#include "ui/framework/base_gui_menu.h"
#include "ui/screens/team_pages.h"

class GridController;

class Menu_HizliMac : public BaseGUIMenu {
  public:
    static Menu_HizliMac* current;

    Menu_HizliMac();

    // The user's list and the rival's.
    GridController* grid1 = nullptr;
    GridController* grid2 = nullptr;
    // Next and back page buttons of each list; taken from the window by name when unset.
    Control* btn_n1 = nullptr;
    Control* btn_b1 = nullptr;
    Control* btn_n2 = nullptr;
    Control* btn_b2 = nullptr;

    static constexpr glm::vec4 kUserColor{1, 175 / 255.0f, 0, 1};
    static constexpr glm::vec4 kRivalColor{0, 175 / 255.0f, 1, 1};

    // The friendly of the two picks: the match, both squads and the match context.
    void StartMatch();

    const TeamPicker& list1() const { return _list1; }
    const TeamPicker& list2() const { return _list2; }

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;
    void OnBackClick() override;
    void OnNextClick() override;
    bool OnMenuClick(int id) override;

  protected:
    void OnDestroy() override;

  private:
    std::vector<DataTeamPtr> _teams1;  // every club, read once
    std::vector<DataTeamPtr> _teams2;  // every national team, read once
    TeamPicker _list1;
    TeamPicker _list2;
};
