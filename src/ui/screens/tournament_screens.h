#pragma once
// The cup career's screens in the menu scene: the tournament hub, its group-stage panel and its
// rounds panel.

namespace engine {
class Scene;
namespace gui {
class Stage;
}
}  // namespace engine

void AddTournamentScreens(engine::Scene& scene, engine::gui::Stage& stage);
