#pragma once
// The squad panel (Menu_Oyuncular, with its three grids) and the settings screen
// (Menu_Ayarlar) in the menu scene, the frame's settings button leading to the latter.

namespace engine {
class Scene;
namespace gui {
class Stage;
}
}  // namespace engine

void AddSquadAndSettingsScreens(engine::Scene& scene, engine::gui::Stage& stage);
