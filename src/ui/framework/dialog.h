#pragma once
// The message dialog: a text and a close button over a dimmed screen, which takes all input
// while it is open and reports its closing through a callback.

#include <string>

#include "ui/framework/base_gui_menu.h"

class Dialog : public BaseGUIMenu {
  public:
    static void Show(const std::string& text, NotifyEvent callback);
    // Calls back, forgets the callback and closes.
    static void DoClose();
    // Closes without calling back.
    static void Hide();

    static bool isOpen() { return _current && _current->isVisible(); }

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;
    void OnClose() override;

  protected:
    void OnDestroy() override;

  private:
    void CloseAnimated();

    static inline Dialog* _current = nullptr;
    Control* _panel = nullptr;
    NotifyEvent _callBack;
};
