#pragma once
// Shown when a level is passed: on to the next level, the same level again after a video
// advert (from the score it was entered with), or back to the menu keeping a new best.

#include "ui/framework/base_gui_menu.h"

class Menu_EndLevel : public BaseGUIMenu {
  public:
    static Menu_EndLevel* current;

    Control* btn_next = nullptr;
    Control* btn_again = nullptr;
    Control* btn_exit = nullptr;

    void Next_Click();
    void Again_Click();
    void Exit_Click();

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;

  protected:
    void OnDestroy() override;
};
