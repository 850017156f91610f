#pragma once
// The cup start screens of the menu scene: a national-team cup's team choice and play-offs,
// and a tournament's pots, draw and start.

namespace engine {
class Scene;
namespace gui {
class Stage;
}
}  // namespace engine

void AddCupStartScreens(engine::Scene& scene, engine::gui::Stage& stage);
