#pragma once
// Ties a GUI control to a scene object, so that screens and grids, which are components, find
// the control of their object. A window put on a stage leaves it with the object.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/component.h"
#include "engine/gui/control.h"
#include "engine/gui/stage.h"
#include "engine/object.h"

class GuiNode : public engine::Component {
  public:
    explicit GuiNode(std::shared_ptr<engine::gui::Control> control,
                     engine::gui::Stage* stage = nullptr)
        : control(std::move(control)), _stage(stage) {}

    std::shared_ptr<engine::gui::Control> control;
    // The layout the window came from ("ui/menu_frame"); empty for controls inside a window.
    std::string layout;

  protected:
    void OnDestroy() override;

  private:
    engine::gui::Stage* _stage;
};

// The control of the object, or null (logged with the asker's name) when it has none.
engine::gui::Control* ControlOf(const engine::Object& object, std::string_view asker);

// A scene object named after the window layout at path ("ui/menu_frame"), holding the window,
// which is put on the stage. A layout that cannot be read leaves an empty window (the error is
// logged), so the screen still works, only bare.
engine::Object* CreateWindowObject(engine::Scene& scene, engine::gui::Stage& stage,
                                   std::string_view path);
// A scene object holding a control that lives inside an existing window (a grid's group).
engine::Object* CreateControlObject(engine::Scene& scene, engine::gui::Control* control);

// A screen on its own window object, known by its class name (BaseGUIMenu::Find).
template <class Screen>
Screen* AddScreen(engine::Scene& scene, engine::gui::Stage& stage, std::string_view layout,
                  std::string screenName) {
    engine::Object* object = CreateWindowObject(scene, stage, layout);
    auto* screen = object->template AddComponent<Screen>();
    screen->SetScreenName(std::move(screenName));
    return screen;
}
