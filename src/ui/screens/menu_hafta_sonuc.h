#pragma once
// The week's results of the league, shown when the menus come back after the user's match;
// next returns to the hub.

#include "ui/screens/week_matches_screen.h"

class Menu_HaftaSonuc : public WeekMatchesScreen {
  public:
    static Menu_HaftaSonuc* current;

    void OnAwake() override;
    void OnShow() override;
    // There is no way back into a played week.
    void OnBackClick() override {}
    void OnNextClick() override;

  protected:
    void OnDestroy() override;
};
