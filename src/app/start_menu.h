#pragma once
// The menu scene's first screen: one button starts a friendly between two random clubs through the
// match start screen. A quick match asked for on the command line starts at once instead, as its
// screen would.

#include <optional>

#include "ui/framework/base_gui_menu.h"

struct QuickMatch {
    int homeId = 0;  // 0 picks a random club
    int awayId = 0;
    bool userIsHome = true;
};

class StartMenu : public BaseGUIMenu {
  public:
    static StartMenu* current;
    // Taken by the first menu scene that starts.
    static std::optional<QuickMatch> pending;

    static void Play(const QuickMatch& match);

    void OnAwake() override;
    void OnStart() override;

  protected:
    void OnDestroy() override;
};
