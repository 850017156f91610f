#pragma once
// The league hub: the season's standings (tab 0) and the squad (tab 1), the way on to the
// week's fixtures, and to the season end once the last week is played.

#include "ui/framework/base_gui_menu.h"

class Menu_Lig : public BaseGUIMenu {
  public:
    static Menu_Lig* current;

    void OnAwake() override;
    void OnShow() override;
    void OnClose() override;
    void OnBackClick() override;
    void OnNextClick() override;
    int OnGetMenuId() override;
    bool OnMenuClick(int id) override;

  protected:
    void OnDestroy() override;

  private:
    // The season end shows itself once; coming back from it, or from a screen beside the
    // season, the hub stays.
    static bool CameFromAside();
};
