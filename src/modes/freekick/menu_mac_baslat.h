#pragma once
// The screen between choosing a match and the stadium: both teams with a model shooter each in
// the kit it will wear, for two seconds; then the stadium loads with the match on top.

#include <memory>

#include "data/data_team.h"
#include "engine/animation/animator_controller.h"
#include "ui/framework/base_gui_menu.h"

namespace engine {
class Scene;
struct ObjectTemplate;
namespace gui {
class ModelViewer;
class Stage;
}  // namespace gui
}  // namespace engine
class BasePlayerController;
class Team;

class Menu_MacBaslat : public BaseGUIMenu {
  public:
    static Menu_MacBaslat* current;

    // The model players' body; none builds the generated footballer.
    const engine::ObjectTemplate* playerObj = nullptr;
    // The viewers of "model1" (home, left) and "model2" (away, right).
    engine::gui::ModelViewer* model1 = nullptr;
    engine::gui::ModelViewer* model2 = nullptr;
    engine::AnimatorControllerRef pAC;

    static constexpr float kStartDelay = 2;

    // Runs callBack behind the loading overlay, then shows this screen.
    static void StartMatch(NotifyEvent callBack);
    void SelectUniforms();
    void CreateModelPlayer(const DataTeamPtr& team);
    void DoStartGame();

    BasePlayerController* player1() const { return _player1; }
    BasePlayerController* player2() const { return _player2; }

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    BasePlayerController* _player1 = nullptr;
    BasePlayerController* _player2 = nullptr;
    // The model players' sides; they point at them.
    std::shared_ptr<Team> _team1;
    std::shared_ptr<Team> _team2;
};

// The screen in the menu scene: its window from content/ui/menu_mac_baslat, the two model
// viewers and the field players' animator controller.
Menu_MacBaslat* AddMatchStartScreen(engine::Scene& scene, engine::gui::Stage& stage);
