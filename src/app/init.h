#pragma once
// The start-up scene's one component: fixes the run settings and the advert rotation, shows
// the loading overlay, and once that frame is drawn hands over to the menu scene, once.

#include "engine/component.h"

class Init : public engine::Component {
  public:
    // A desktop build has no start-up splash of its own; a platform that shows one says when
    // it is done.
    static bool splashFinished;

  protected:
    void Start() override;
    void Update() override;

  private:
    enum class Step { waiting, overlayShown, handedOver };
    Step _step = Step::waiting;
};
