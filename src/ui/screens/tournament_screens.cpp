/*
 * Adds the tournament hub, group and round screens and fills their grid pointers from layout
 * groups found by name. The group screen's grids go into vectors in loop order, so the place in a
 * vector tells the week or the group.
 */
#include "ui/screens/tournament_screens.h"

#include <string>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/menu_item.h"
#include "ui/screens/menu_gruplar.h"
#include "ui/screens/menu_raundlar.h"
#include "ui/screens/menu_turnuva.h"

void AddTournamentScreens(engine::Scene& scene, engine::gui::Stage& stage) {
    auto* hub = AddScreen<Menu_Turnuva>(scene, stage, "ui/menu_turnuva", "Menu_Turnuva");
    hub->showPanel = true;
    hub->titleText = "Tournament";
    auto* tabs = hub->object().AddComponent<MenuItem>();
    tabs->buttons = {"Squad", "Play-offs", "Groups", "Rounds"};
    const engine::TextureRef lock = engine::resources::LoadTexture("gui/icon_lock");
    // Icons pair with the labels by position: Squad has none, and the other three share one lock
    // texture.
    tabs->icons = {nullptr, lock, lock, lock};

    auto* groups = AddScreen<Menu_Gruplar>(scene, stage, "ui/menu_gruplar", "Menu_Gruplar");
    groups->grid_standing = AddGrid(scene, *groups, "grid_standing");
    // Weeks are named from 1 but stored from 0, so grid_week1 is grid_weeks[0].
    for (int w = 1; w <= Menu_Gruplar::kMaxWeeks; ++w) {
        groups->grid_weeks.push_back(AddGrid(scene, *groups, "grid_week" + std::to_string(w)));
    }
    // Groups are named from 0, so the name and the index agree in both vectors.
    for (int g = 0; g < Menu_Gruplar::kMaxGroups; ++g) {
        const std::string id = std::to_string(g);
        groups->grid_groups.push_back(AddGrid(scene, *groups, "grid_group" + id));
        groups->grid_matches.push_back(AddGrid(scene, *groups, "grid_matches" + id));
    }

    auto* rounds = AddScreen<Menu_Raundlar>(scene, stage, "ui/menu_raundlar", "Menu_Raundlar");
    rounds->matches1 = AddGrid(scene, *rounds, "matches1");
    rounds->matches2 = AddGrid(scene, *rounds, "matches2");
}
