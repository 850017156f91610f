#pragma once
// Feeds a stage this frame's input (pointer, wheel, window size) on its object's Update. The
// stage must outlive the component.

#include "engine/component.h"
#include "engine/gui/stage.h"
#include "engine/time.h"

namespace engine::gui {

class StageUpdater : public Component {
  public:
    explicit StageUpdater(Stage& stage) : _stage(stage) {}

  protected:
    void Update() override { _stage.Update(Time::unscaledDeltaTime()); }

  private:
    Stage& _stage;
};

}  // namespace engine::gui
