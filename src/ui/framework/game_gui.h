#pragma once
// The one GUI stage of the process and what every scene with screens needs on it: the GUI
// pass and tweens, and the shared overlays (loading, scene cover, message dialog).

#include "engine/gui/stage.h"
#include "engine/scene.h"

namespace engine {
class Renderer;
}

namespace game_gui {

engine::gui::Stage& stage();
// Draws the stage over the 3D frame; no renderer (headless) draws nothing.
void Attach(engine::Renderer* renderer);
// The GUI pass and tweens: once per set of loaded scenes (an additive scene on top of one that
// has them adds none).
void AddHost(engine::Scene& scene);
// After the scene's own screens, so that they cover them.
void AddOverlays(engine::Scene& scene);

}  // namespace game_gui
