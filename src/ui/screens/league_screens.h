#pragma once
// The league career's screens in the menu scene: the hub, its standings panel, the week's
// fixtures and results, and the season end.

namespace engine {
class Scene;
namespace gui {
class Stage;
}
}  // namespace engine

void AddLeagueScreens(engine::Scene& scene, engine::gui::Stage& stage);
