#pragma once
// A full-screen cover that fades in, lets the caller rearrange the scene while the screen is
// covered, and fades away by itself. It covers the world, not the screens over it: their
// controls stay in sight and in reach.

#include "ui/framework/base_gui_menu.h"

class ScenePass : public BaseGUIMenu {
  public:
    static inline ScenePass* current = nullptr;

    // The callback runs at full cover; none just fades in and out.
    static void Show(NotifyEvent callback);
    // From the start of the fade in to the end of the fade out.
    static bool isCovering();

    void OnAwake() override;

  protected:
    void OnDestroy() override;
};
