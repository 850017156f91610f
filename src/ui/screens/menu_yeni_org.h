#pragma once
// The choice of a new competition: a button for each league (tab 0) and each national-team
// cup (tab 1) that the layout names by its code. The choice and its candidate teams stay here
// for the screens that set the competition up (the club choice, the league start).

#include <utility>
#include <vector>

#include "data/data_org.h"
#include "data/data_team.h"
#include "ui/framework/base_gui_menu.h"

class Menu_YeniOrg : public BaseGUIMenu {
  public:
    static Menu_YeniOrg* current;

    static constexpr glm::vec4 kButtonColor{220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 1};
    static constexpr glm::vec4 kHoverColor{1, 1, 1, 1};

    DataOrgPtr mOrg;                  // the chosen competition
    DataTeamPtr mTeam;                // the user's team, once chosen
    std::vector<DataTeamPtr> mTeams;  // the competition's candidates, sorted by name

    // Takes the competition and its candidates, then on to the team choice.
    void StartNewOrg(const DataOrgPtr& org);

    int menuId() const { return _menuId; }
    // The competition bound to the button named by its code, or null.
    DataOrgPtr OrgOf(const Control* button) const;

    void OnAwake() override;
    void OnShow() override;
    void OnBackClick() override;
    // Shown without a tab asked for, it opens on the leagues, whichever tab it showed last.
    int OnGetMenuId() override { return 0; }
    bool OnMenuClick(int id) override;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void BindOrgs();
    // National-team cups are offered only once their team choice screen exists.
    void Hover(Control* button);

    int _menuId = 0;
    std::vector<std::pair<Control*, DataOrgPtr>> _buttons;
    Control* _hovered = nullptr;
};
