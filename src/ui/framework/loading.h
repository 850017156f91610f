#pragma once
// The loading overlay: a dimmed screen with a text and a spinner. Besides the plain busy
// overlay it runs a timed step: show, wait, call back, and optionally close.

#include <string>

#include "ui/framework/base_gui_menu.h"

class Loading : public BaseGUIMenu {
  public:
    static void Show(const std::string& text);
    static void Show(const std::string& text, float time, NotifyEvent callback, bool afterClose);
    static void Hide();

    static bool isOpen() { return _current && _current->isVisible(); }

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;
    void OnClose() override;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    static constexpr float kSpinDegreesPerSecond = 100;

    static inline Loading* _current = nullptr;
    Control* _label = nullptr;
    Control* _loading = nullptr;
};
