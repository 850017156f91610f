#pragma once
// The team pickers and the new-competition screens of the menu scene: the quick match, the
// competition choice, the club choice and the league start.

namespace engine {
class Scene;
namespace gui {
class Stage;
}
}  // namespace engine
class BaseGUIMenu;
class GridController;

// The grid on the screen window's group of that name, its rows from the row template, lit
// under the pointer when hover; a page turns at once. Null (logged) without the group.
GridController* AddTeamGrid(engine::Scene& scene, BaseGUIMenu& screen, const char* name,
                            const char* rowTemplate, bool hover = true);

void AddSetupScreens(engine::Scene& scene, engine::gui::Stage& stage);
