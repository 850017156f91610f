#pragma once
// The start of a league season: a half season (every team met once) or a full one (home and
// away), each button telling its week count. The choice builds the season, saves it and opens
// the league screen.

#include "ui/framework/base_gui_menu.h"

class Menu_LigBaslat : public BaseGUIMenu {
  public:
    static Menu_LigBaslat* current;

    // How long the loading overlay stands before the season is built, in tween time.
    static constexpr float kStartDelay = 2;

    // 1 a half season, 2 a full one: the overlay, then DoStart.
    void Season_Click(int period);
    // Builds and saves the season of the chosen competition and club; a save that fails is
    // told in a dialog and the screen stays.
    void DoStart();

    int period() const { return _period; }

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;
    void OnBackClick() override;

  protected:
    void OnDestroy() override;

  private:
    static void ShowLeague();

    int _period = 2;
};
