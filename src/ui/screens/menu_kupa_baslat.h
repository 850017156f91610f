#pragma once
// The start of a national-team cup: the zone's national teams ten at a time with their
// strength, one of them picked as the user's; next draws the two play-off ties, saves the new
// career and opens the tournament screen.

#include "data/data_org.h"
#include "ui/framework/base_gui_menu.h"
#include "ui/screens/team_pages.h"

class GridController;

class Menu_KupaBaslat : public BaseGUIMenu {
  public:
    static Menu_KupaBaslat* current;

    Menu_KupaBaslat();

    GridController* grid = nullptr;
    // Page buttons; taken from the window by name when unset.
    Control* btn_n = nullptr;
    Control* btn_b = nullptr;

    static constexpr glm::vec4 kSelectColor{1, 0, 0, 1};
    // How long the loading overlay stands before the career is saved, in tween time.
    static constexpr float kStartDelay = 2;

    const TeamPicker& list() const { return _list; }
    // The picked national team, or null.
    const DataTeamPtr& myTeam() const { return _list.selected(); }

    // Draws the play-offs of the picked team, then the overlay and DoStart.
    void CreatePlayoff();
    // Saves the new career and opens the tournament screen; a failure is told in a dialog and
    // leaves the career that ran before.
    void DoStart();

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;
    void OnBackClick() override;
    void OnNextClick() override;

  protected:
    void OnDestroy() override;

  private:
    void ShowChoice();
    static void ShowTournament();

    DataOrgPtr _org;
    TeamPicker _list;
};
