/*
 * Creates the league career's screens in one call and fills in the titles, tab captions, grids and
 * pictures they work with. Each screen is made by AddScreen from a layout path and a name, and its
 * fields are set on the pointer that comes back. The names matter outside this code: Menu_Ana
 * opens "Menu_Lig" and "Menu_HaftaSonuc" by looking up the same strings.
 */
#include "ui/screens/league_screens.h"

#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/menu_item.h"
#include "ui/screens/menu_hafta_maclar.h"
#include "ui/screens/menu_hafta_sonuc.h"
#include "ui/screens/menu_lig.h"
#include "ui/screens/menu_puan_durumu.h"
#include "ui/screens/menu_sezon_sonu.h"

namespace {

engine::TextureRef Texture(const std::string& path) {
    return engine::resources::LoadTexture(path);
}

}  // namespace

void AddLeagueScreens(engine::Scene& scene, engine::gui::Stage& stage) {
    auto* hub = AddScreen<Menu_Lig>(scene, stage, "ui/menu_lig", "Menu_Lig");
    hub->showPanel = true;
    hub->titleText = "League";
    hub->object().AddComponent<MenuItem>()->buttons = {"Standings", "Squad"};

    auto* standings =
        AddScreen<Menu_PuanDurumu>(scene, stage, "ui/menu_puan_durumu", "Menu_PuanDurumu");
    standings->grid_standing1 = AddGrid(scene, *standings, "grid_standing1");
    standings->grid_standing2 = AddGrid(scene, *standings, "grid_standing2");
    standings->grid_allFixture = AddGrid(scene, *standings, "grid_allFixture");
    standings->grid_teamFixture = AddGrid(scene, *standings, "grid_teamFixture");
    standings->iconUp = Texture("gui/icon_up");
    standings->iconDown = Texture("gui/icon_down");
    standings->iconFix = Texture("gui/icon_fix");
    standings->iconCup = Texture("gui/icon_cup");
    standings->iconCL = Texture("gui/icon_cl");
    standings->iconEL = Texture("gui/icon_el");

    auto* fixtures = AddScreen<Menu_HaftaMaclar>(scene, stage, "ui/menu_hafta", "Menu_HaftaMaclar");
    auto* results = AddScreen<Menu_HaftaSonuc>(scene, stage, "ui/menu_hafta", "Menu_HaftaSonuc");
    // Both week screens are built from the same layout and share the base that holds the panel
    // flag and grid, so one loop sets up both. The casts give the braced list a single element
    // type, without which it would not compile.
    for (WeekMatchesScreen* screen :
         {static_cast<WeekMatchesScreen*>(fixtures), static_cast<WeekMatchesScreen*>(results)}) {
        screen->showPanel = true;
        screen->grid = AddGrid(scene, *screen, "grid");
    }

    auto* seasonEnd =
        AddScreen<Menu_SezonSonu>(scene, stage, "ui/menu_sezon_sonu", "Menu_SezonSonu");
    seasonEnd->showPanel = true;
    seasonEnd->titleText = "Season End";
    // The index is part of the picture's name, so cups[0] loads gui/cup_0 and the array's size
    // decides how many pictures are asked for.
    for (size_t i = 0; i < seasonEnd->cups.size(); ++i) {
        seasonEnd->cups[i] = Texture("gui/cup_" + std::to_string(i));
    }
}
