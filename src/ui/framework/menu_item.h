#pragma once
// The tab strip of a screen that has tabs: fills the frame's strip with one button per label
// and answers the clicks through the screen's OnMenuClick.

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/gui/control.h"
#include "engine/resources.h"

class MenuItem : public engine::Component {
  public:
    using Control = engine::gui::Control;

    std::vector<engine::TextureRef> icons;
    std::vector<std::string> buttons;

    void LoadButtons();
    void OpenMenu(int id);
    void Btn_Click(Control* sender);
    void ShowIcon(int id, bool show);

  private:
    // Weak: the strip's buttons are torn down with every screen switch.
    std::weak_ptr<Control> _lastBtn;
};
