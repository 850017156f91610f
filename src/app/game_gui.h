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
// Once per set of loaded scenes: an additive scene on top of one that has them adds none.
void AddHostAndOverlays(engine::Scene& scene);

}  // namespace game_gui
