/*
 * Assembles the quick match, competition, club and league start screens into the menu scene and
 * sets their titles, tab labels and grids. AddSetupScreens does the whole job, once for the scene
 * it is given. AddTeamGrid prepares each team list before any table is bound to it, and AddTabs
 * hangs the tab strip on a screen as a component.
 */
#include "ui/screens/setup_screens.h"

#include <memory>
#include <string>

#include "engine/gui/layout_loader.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/menu_item.h"
#include "ui/screens/menu_hizli_mac.h"
#include "ui/screens/menu_lig_baslat.h"
#include "ui/screens/menu_takim_sec.h"
#include "ui/screens/menu_yeni_org.h"

namespace {

// Written as 0-255 channels and divided down to the 0-1 range, so the blue of 130 becomes about
// 0.51.
const glm::vec4 kRowHoverColor = glm::vec4(40, 78, 130, 255) / 255.0f;
constexpr int kRowMargin = 4;

}  // namespace

GridController* AddTeamGrid(engine::Scene& scene, BaseGUIMenu& screen, const char* name,
                            const char* rowTemplate, bool hover) {
    GridController* grid = AddGrid(scene, screen, name);
    // The null goes on to the caller's grid pointer, so a layout without the group does not stop
    // the other screens from being built.
    if (!grid) return nullptr;
    grid->rowTemplate = engine::gui::LoadLayout(rowTemplate);
    grid->rowMargin = kRowMargin;
    if (hover) grid->rowEnterColor = kRowHoverColor;
    // A page turns at once: the lists are paged through, not presented.
    grid->anim = GridAnim::none;
    return grid;
}

namespace {

void AddTabs(BaseGUIMenu& screen, std::vector<std::string> labels) {
    // The order of the labels gives the tab ids: for the competition choice, Leagues is tab 0 and
    // Cups tab 1.
    screen.AddComponent<MenuItem>()->buttons = std::move(labels);
}

}  // namespace

void AddSetupScreens(engine::Scene& scene, engine::gui::Stage& stage) {
    auto* quick = AddScreen<Menu_HizliMac>(scene, stage, "ui/menu_hizli_mac", "Menu_HizliMac");
    quick->titleText = "Quick Match";
    AddTabs(*quick, {"Clubs", "National Teams"});
    quick->grid1 = AddTeamGrid(scene, *quick, "grid1", "ui/team_pick_row");
    quick->grid2 = AddTeamGrid(scene, *quick, "grid2", "ui/team_pick_row");

    auto* orgs = AddScreen<Menu_YeniOrg>(scene, stage, "ui/menu_yeni_org", "Menu_YeniOrg");
    orgs->titleText = "New Career";
    orgs->infoText = "Select a Competition";
    AddTabs(*orgs, {"Leagues", "Cups"});

    auto* clubs = AddScreen<Menu_TakimSec>(scene, stage, "ui/menu_takim_sec", "Menu_TakimSec");
    clubs->titleText = "Choose Your Club";
    clubs->grid = AddTeamGrid(scene, *clubs, "grid", "ui/club_pick_row");

    auto* season = AddScreen<Menu_LigBaslat>(scene, stage, "ui/menu_lig_baslat", "Menu_LigBaslat");
    season->titleText = "New Season";
}
