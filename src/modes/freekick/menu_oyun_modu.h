#pragma once
// The mode choice inside the match scene: penalties, free kicks or dribbling, each with the XP
// a goal and a save are worth, and the start of the match in the chosen mode.

#include "match/game.h"
#include "ui/framework/base_gui_menu.h"

namespace engine {
class Scene;
namespace gui {
class Stage;
}
}  // namespace engine

class Menu_OyunModu : public BaseGUIMenu {
  public:
    static Menu_OyunModu* current;

    Control* btn_1 = nullptr;
    Control* btn_2 = nullptr;
    Control* btn_3 = nullptr;

    void ShowXPValues(int id, GameMode mode);
    void SetGameModeAndStart(GameMode mode);

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;

  protected:
    void OnDestroy() override;
};

// The screen in the match scene, its window from content/ui/menu_oyun_modu.
Menu_OyunModu* AddModeScreen(engine::Scene& scene, engine::gui::Stage& stage);
