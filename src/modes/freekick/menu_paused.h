#pragma once
// The pause screen of the match and the target challenge: the game stands still behind it until
// the player continues (back to the overlay that paused) or leaves for the menu.

#include "ui/framework/base_gui_menu.h"

class Menu_Paused : public BaseGUIMenu {
  public:
    static Menu_Paused* current;

    Control* btn_continue = nullptr;
    Control* btn_exit = nullptr;

    // Shows the pause screen for the overlay that asked, which Continue brings back.
    // beforeExit runs when the player leaves instead (the challenge keeps its best score).
    static void Open(BaseGUIMenu* overlay, NotifyEvent beforeExit = nullptr);

    void Continue_Click();
    void Exit_Click();

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;

  protected:
    // The back key continues, as the button does.
    void Update() override;
    void OnDestroy() override;

  private:
    BaseGUIMenu* _overlay = nullptr;
    NotifyEvent _beforeExit;
};
