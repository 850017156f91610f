#pragma once
// The GUI pass of a scene: feeds the stage this frame's input, then runs the tween step with
// the frame's delta time. The stage has one GUI event per frame, so tween time keeps pace
// with the clock.

#include "engine/component.h"
#include "engine/gui/stage.h"

class GuiHost : public engine::Component {
  public:
    explicit GuiHost(engine::gui::Stage& stage) : _stage(stage) {}

    static GuiHost* current;
    engine::gui::Stage& stage() const { return _stage; }
    // The stage of the current host, or null outside a GUI scene.
    static engine::gui::Stage* currentStage() { return current ? &current->_stage : nullptr; }

  protected:
    void Awake() override { current = this; }
    void Update() override;
    void OnDestroy() override;

  private:
    engine::gui::Stage& _stage;
};
