#pragma once
// The menu framework's gallery: the frame with a tab strip, a grid of teams from the reference
// data, the dialog, the loading overlay and the scene pass.

namespace engine {
class Renderer;
}

namespace ui_demo {

constexpr const char* kSceneName = "ui-demo";

// openTab > 0 opens that tab and runs its overlay once, for screenshots of the overlays.
void Register(engine::Renderer* renderer, int openTab);

}  // namespace ui_demo
