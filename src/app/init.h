#pragma once
// The start-up scene's one component: fixes the run settings and the advert rotation, then
// hands over to the menu scene behind the loading overlay, once.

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
    bool _starting = false;
};
