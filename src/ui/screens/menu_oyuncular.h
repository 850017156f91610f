#pragma once
// The squad panel of a career, shown by a hub inside its own area: the user's team in two
// pages (players 1 to 11, 12 and up) with their career statistics, and the match squad (the
// keeper, then the shooters) beside them. A player picked up from the team list and dropped
// on a squad place takes that place; the career is saved at once. Players already in the
// squad cannot be picked up.

#include <memory>

#include "data/player.h"
#include "ui/framework/base_gui_menu.h"
#include "ui/framework/grid_controller.h"

class Menu_Oyuncular : public BaseGUIMenu {
  public:
    static Menu_Oyuncular* current;

    // Follows the pointer while a player is held; its data is the held player.
    Control* moveIcon = nullptr;
    GridController* grid1 = nullptr;        // team players 1 to 11
    GridController* grid2 = nullptr;        // team players 12 and up
    GridController* gridPlayers = nullptr;  // the match squad

    // Rows keep the player under "player" and on their "select" control's data.
    void LoadPlayers(GridAnim anim);
    void LoadSquadPlayers(GridAnim anim);
    static bool IsSquadPlayer(const Player& player);
    void OpenList_Click();
    void NewRowAdded(GridController& grid, GridRow& row);
    void NewRowAdded2(GridController& grid, GridRow& row);
    void Row_MouseDown(const engine::gui::PointerEvent& e);
    void Row_MouseUp(const engine::gui::PointerEvent& e);
    void Row_MouseEnter(const engine::gui::PointerEvent& e);
    void Control_MouseMove(const engine::gui::PointerEvent& e);

    // The team row being dragged and the squad row it would go to, or null.
    Control* heldRow() const { return _selRowControl.lock().get(); }
    Control* targetRow() const { return _targetRowControl.lock().get(); }

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;
    void OnClose() override;

  protected:
    void OnDestroy() override;

  private:
    void ShowPage();
    // The held row back at its size, nothing held or targeted, the icon gone.
    void EndDrag();

    std::weak_ptr<Control> _selRowControl;
    std::weak_ptr<Control> _targetRowControl;
};
