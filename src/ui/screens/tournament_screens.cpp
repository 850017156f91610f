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

namespace {

// A grid on the group of that name inside the screen's window; null (logged) without one.
GridController* AddGrid(engine::Scene& scene, BaseGUIMenu& screen, const char* layout,
                        const std::string& name) {
    engine::gui::Control* window = ControlOf(screen.object(), layout);
    engine::gui::Control* group = window ? window->Find(name) : nullptr;
    if (!group) {
        engine::log::Warning(std::string(layout) + ": no grid \"" + name + "\"");
        return nullptr;
    }
    return CreateControlObject(scene, group)->AddComponent<GridController>();
}

}  // namespace

void AddTournamentScreens(engine::Scene& scene, engine::gui::Stage& stage) {
    auto* hub = AddScreen<Menu_Turnuva>(scene, stage, "ui/menu_turnuva", "Menu_Turnuva");
    hub->showPanel = true;
    hub->titleText = "Tournament";
    auto* tabs = hub->object().AddComponent<MenuItem>();
    tabs->buttons = {"Squad", "Play-offs", "Groups", "Rounds"};
    const engine::TextureRef lock = engine::resources::LoadTexture("gui/icon_lock");
    tabs->icons = {nullptr, lock, lock, lock};

    constexpr const char* kGroups = "ui/menu_gruplar";
    auto* groups = AddScreen<Menu_Gruplar>(scene, stage, kGroups, "Menu_Gruplar");
    groups->grid_standing = AddGrid(scene, *groups, kGroups, "grid_standing");
    for (int w = 1; w <= Menu_Gruplar::kMaxWeeks; ++w) {
        groups->grid_weeks.push_back(
            AddGrid(scene, *groups, kGroups, "grid_week" + std::to_string(w)));
    }
    for (int g = 0; g < Menu_Gruplar::kMaxGroups; ++g) {
        const std::string id = std::to_string(g);
        groups->grid_groups.push_back(AddGrid(scene, *groups, kGroups, "grid_group" + id));
        groups->grid_matches.push_back(AddGrid(scene, *groups, kGroups, "grid_matches" + id));
    }

    constexpr const char* kRounds = "ui/menu_raundlar";
    auto* rounds = AddScreen<Menu_Raundlar>(scene, stage, kRounds, "Menu_Raundlar");
    rounds->matches1 = AddGrid(scene, *rounds, kRounds, "matches1");
    rounds->matches2 = AddGrid(scene, *rounds, kRounds, "matches2");
}
