/*
 * Adds the squad panel with its grids and the settings screen, then ties the settings screen to
 * the frame. The frame has to be in the scene before this runs, because it is looked up at once.
 */
#include "ui/screens/squad_and_settings_screens.h"

#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/scene.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/menu.h"
#include "ui/screens/menu_ayarlar.h"
#include "ui/screens/menu_oyuncular.h"

void AddSquadAndSettingsScreens(engine::Scene& scene, engine::gui::Stage& stage) {
    auto* squad = AddScreen<Menu_Oyuncular>(scene, stage, "ui/menu_oyuncular", "Menu_Oyuncular");
    squad->grid1 = AddGrid(scene, *squad, "grid1");
    squad->grid2 = AddGrid(scene, *squad, "grid2");
    squad->gridPlayers = AddGrid(scene, *squad, "gridPlayers");

    auto* settings = AddScreen<Menu_Ayarlar>(scene, stage, "ui/menu_ayarlar", "Menu_Ayarlar");
    // The scene's frame, found by name: screens awake only once the scene is built.
    if (auto* frame = dynamic_cast<Menu*>(BaseGUIMenu::Find("Menu"))) {
        // A screen named Menu but of another class also casts to null and ends in the warning.
        frame->settingsMenu = settings;
    } else {
        engine::log::Warning("settings screen: no frame whose settings button leads to it");
    }
}
