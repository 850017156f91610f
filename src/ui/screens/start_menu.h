#pragma once
// The menu scene's first screen: one button starts a friendly between two random clubs through the
// match start screen. A quick match asked for on the command line starts at once instead, as its
// screen would.

#include "ui/framework/base_gui_menu.h"
#include "ui/screens/menu_scene.h"

class StartMenu : public BaseGUIMenu {
  public:
    static StartMenu* current;
    static void Play(const QuickMatch& match);

    void OnAwake() override;
    void OnStart() override;

  protected:
    void OnDestroy() override;
};
