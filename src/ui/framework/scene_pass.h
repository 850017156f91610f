#pragma once
// A full-screen cover that fades in, lets the caller rearrange the scene while the screen is
// covered, and fades away by itself.

#include "ui/framework/base_gui_menu.h"

class ScenePass : public BaseGUIMenu {
  public:
    static inline ScenePass* current = nullptr;

    // The callback runs at full cover; none just fades in and out.
    static void Show(NotifyEvent callback);

    void OnAwake() override;

  protected:
    void OnDestroy() override;
};
