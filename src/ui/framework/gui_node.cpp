/*
 * Builds the scene objects that carry GUI controls and finds the control of an object again. A
 * window's node is given the stage, so its destruction takes the window off it; a node for an
 * inner control has no stage and leaves the tree alone.
 */
#include "ui/framework/gui_node.h"

#include <string>

#include "engine/gui/layout_loader.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"

void GuiNode::OnDestroy() {
    auto* window = dynamic_cast<engine::gui::Window*>(control.get());
    if (_stage && window) _stage->RemoveWindow(window);
}

engine::gui::Control* ControlOf(const engine::Object& object, std::string_view asker) {
    const auto* node = object.GetComponent<GuiNode>();
    if (node && node->control) return node->control.get();
    engine::log::Warning(std::string(asker) + " " + object.name() + ": no GUI control on it");
    return nullptr;
}

engine::Object* CreateWindowObject(engine::Scene& scene, engine::gui::Stage& stage,
                                   std::string_view path) {
    std::shared_ptr<engine::gui::Window> window = engine::gui::LoadWindowLayout(path);
    if (!window) {
        // The fallback window takes the path as its name, which then names the scene object too.
        window = std::make_shared<engine::gui::Window>(std::string(path));
        window->size = stage.referenceSize();
        window->anchors = engine::gui::Anchors::All();
    }
    stage.AddWindow(window);
    engine::Object* object = scene.CreateObject(window->name);
    object->AddComponent<GuiNode>(window, &stage)->layout = std::string(path);
    return object;
}

engine::Object* CreateControlObject(engine::Scene& scene, engine::gui::Control* control) {
    engine::Object* object = scene.CreateObject(control ? control->name : "missing control");
    // The node shares ownership with the control's tree. A null control still yields an object,
    // and ControlOf warns when asked for it.
    object->AddComponent<GuiNode>(control ? control->shared_from_this() : nullptr);
    return object;
}
