/*
 * Holds the process's single stage and its renderer in one lazily created static, and adds the
 * shared GUI components and overlay screens to the scenes that use them.
 */
#include "ui/framework/game_gui.h"

#include <memory>

#include "engine/gui/gui_renderer.h"
#include "engine/render/renderer.h"
#include "ui/framework/dialog.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/jq.h"
#include "ui/framework/loading.h"
#include "ui/framework/scene_pass.h"

namespace game_gui {
namespace {

// The renderer is built on the stage, so it is declared after it and destroyed before it.
struct Gui {
    engine::gui::Stage stage;
    std::unique_ptr<engine::gui::GuiRenderer> renderer;
};

Gui& TheGui() {
    static Gui gui;
    return gui;
}

}  // namespace

engine::gui::Stage& stage() {
    return TheGui().stage;
}

void Attach(engine::Renderer* renderer) {
    Gui& gui = TheGui();
    // Only the first renderer gets the overlay; later calls change nothing.
    if (!renderer || gui.renderer) return;
    gui.renderer = std::make_unique<engine::gui::GuiRenderer>(gui.stage);
    renderer->AddOverlay(gui.renderer.get());
}

void AddHost(engine::Scene& scene) {
    engine::Object* host = scene.CreateObject("gui");
    host->AddComponent<GuiHost>(stage());
    host->AddComponent<JQ>();
}

void AddOverlays(engine::Scene& scene) {
    engine::gui::Stage& s = stage();
    // The order matters: a later screen covers the earlier ones, so loading lies over the dialog.
    AddScreen<ScenePass>(scene, s, "ui/scene_pass", "ScenePass");
    AddScreen<Dialog>(scene, s, "ui/dialog", "Dialog");
    AddScreen<Loading>(scene, s, "ui/loading", "Loading");
}

}  // namespace game_gui
