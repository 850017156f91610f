#pragma once
// The screen between choosing a match and the stadium: both teams with a model shooter each in
// the kit it will wear, for two seconds; then the stadium loads with the match on top.

#include "engine/animation/animator_controller.h"
#include "ui/framework/base_gui_menu.h"

namespace engine {
struct ObjectTemplate;
}
class BasePlayerController;
class DataTeam;

class Menu_MacBaslat : public BaseGUIMenu {
  public:
    static Menu_MacBaslat* current;

    const engine::ObjectTemplate* playerObj = nullptr;
    engine::AnimatorControllerRef pAC;

    // Runs callBack behind the loading overlay, then shows this screen.
    static void StartMatch(NotifyEvent callBack);
    void SelectUniforms();
    void CreateModelPlayer(DataTeam& team);
    void DoStartGame();

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    BasePlayerController* _player1 = nullptr;
    BasePlayerController* _player2 = nullptr;
};
