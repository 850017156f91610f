#pragma once
// The team pickers and the new-competition screens of the menu scene: the quick match, the
// competition choice, the club choice and the league start.

namespace engine {
class Scene;
namespace gui {
class Stage;
}
}  // namespace engine

void AddSetupScreens(engine::Scene& scene, engine::gui::Stage& stage);
