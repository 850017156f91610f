/*
 * Adds the two start screens and stores in their fields the grids they work with. A screen is
 * created before its grids, because AddTeamGrid takes the screen as an argument. Row layouts
 * differ by purpose: club choice, pots and groups.
 */
#include "ui/screens/cup_start_screens.h"

#include <string>

#include "engine/gui/layout_loader.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/gui_node.h"
#include "ui/screens/menu_kupa_baslat.h"
#include "ui/screens/menu_turnuva_baslat.h"
#include "ui/screens/setup_screens.h"

void AddCupStartScreens(engine::Scene& scene, engine::gui::Stage& stage) {
    auto* cup = AddScreen<Menu_KupaBaslat>(scene, stage, "ui/menu_kupa_baslat", "Menu_KupaBaslat");
    cup->titleText = "Choose Your Team";
    cup->grid = AddTeamGrid(scene, *cup, "grid", "ui/club_pick_row");

    auto* tournament =
        AddScreen<Menu_TurnuvaBaslat>(scene, stage, "ui/menu_turnuva_baslat", "Menu_TurnuvaBaslat");
    tournament->titleText = "The Draw";
    for (int i = 0; i < Menu_TurnuvaBaslat::kPots; ++i) {
        // Control names count from 1 and the array from 0, so "pot1" goes to grid_pots[0].
        const std::string name = "pot" + std::to_string(i + 1);
        tournament->grid_pots[size_t(i)] =
            AddTeamGrid(scene, *tournament, name.c_str(), "ui/pot_team_row", false);
    }
    // Grids are added up to kMaxGroups here, before any draw decides how many groups there are.
    for (int i = 0; i < Menu_TurnuvaBaslat::kMaxGroups; ++i) {
        const std::string name = "group" + std::to_string(i + 1);
        tournament->grid_groups[size_t(i)] =
            AddTeamGrid(scene, *tournament, name.c_str(), "ui/group_team_row", false);
    }
}
