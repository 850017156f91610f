#pragma once
// The standings panel under the league hub: the table in two views (the top ten with the last
// three, or the top three with the rest), the fixtures of any week or of the user's team, and
// after the season the offer to play in a continental cup.

#include <string>

#include "engine/resources.h"
#include "ui/framework/base_gui_menu.h"

class GridController;
class GridRow;

class Menu_PuanDurumu : public BaseGUIMenu {
  public:
    static Menu_PuanDurumu* current;

    // Taken from the window by these names when the scene leaves them unset.
    Control* panelOrg = nullptr;
    Control* btn_up = nullptr;
    Control* btn_down = nullptr;
    Control* btn_allFixture = nullptr;
    Control* btn_teamFixture = nullptr;
    engine::TextureRef iconDown;
    engine::TextureRef iconFix;
    engine::TextureRef iconUp;
    engine::TextureRef iconCup;
    engine::TextureRef iconCL;
    engine::TextureRef iconEL;
    GridController* grid_standing1 = nullptr;
    GridController* grid_standing2 = nullptr;
    GridController* grid_allFixture = nullptr;
    GridController* grid_teamFixture = nullptr;

    // Where grid_standing2 goes: under the top ten, or under the top three.
    static constexpr float kLastRowsY = 404;
    static constexpr float kLowerTableY = 124;
    // Where the cup offer slides to, and how fast.
    static constexpr float kOfferY = 430;
    static constexpr float kOfferSpeed = 200;
    // Weeks on a page of the team's fixtures; pages overlap by one.
    static constexpr int kTeamPageWeeks = 10;

    void UpdateOrgPanelState();
    void HideOrgPanel();
    // The fixtures and their buttons; the season end shows the table alone.
    void ShowFixturePanel(bool shown);

    void Standing_Click();
    void LoadStandign(GridController& grid, int startNum, int endNum);
    void LoadAllMatches(int week);
    void LoadTeamMatches(int startWeek);
    void BackWeek_Click();
    void NextWeek_Click();
    void Btn_AllFixtureClick();
    void Btn_TeamFixtureClick();
    // Opens the start of the cup of the code ("CL" or "EL") after the finished season.
    void Org_Click(const std::string& code);

    int week() const { return _week; }
    int week2() const { return _week2; }
    int showGrid() const { return _showGrid; }

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;

  protected:
    void OnDestroy() override;

  private:
    void StandingRowAdded(GridRow& row);
    void AllFixtureRowAdded(GridRow& row);
    void TeamFixtureRowAdded(GridRow& row);
    bool teamFixturesShown() const;

    int _showGrid = 1;  // the view the next Standing_Click shows: 1 top ten, 2 the rest
    int _week = 1;      // the week of the all-fixtures grid
    int _week2 = 1;     // the first week of the team-fixtures page
};
