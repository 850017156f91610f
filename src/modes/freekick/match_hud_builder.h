#pragma once
// The match HUD and the pause screen, as the builder of the match scene adds them: the HUD's
// window with its art, sound, player template and animator controllers, then the pause screen.

namespace engine {
class Scene;
namespace gui {
class Stage;
}
}  // namespace engine
class Menu_Oyun;

// Call before the overlays that must cover the HUD (the scene pass).
Menu_Oyun* AddMatchHud(engine::Scene& scene, engine::gui::Stage& stage);
