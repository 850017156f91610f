#pragma once
// The message dialog: a text and a close button over a dimmed screen, which takes all input
// while it is open and reports its closing through a callback. A question shows a second
// button beside the close button, with a callback of its own. On a keyboard Escape presses the
// close button and Enter the second one (the close button when there is none).

#include <string>

#include "engine/gui/control.h"
#include "ui/framework/base_gui_menu.h"

class Dialog : public BaseGUIMenu {
  public:
    static void Show(const std::string& text, NotifyEvent callback);
    // The close button reads closeCaption and calls back callback; the second button reads
    // choiceCaption and calls back choiceCallback.
    static void Show(const std::string& text, NotifyEvent callback, const std::string& closeCaption,
                     const std::string& choiceCaption, NotifyEvent choiceCallback);
    // Calls back, forgets the callbacks and closes.
    static void DoClose();
    // Closes without calling back.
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
    void Open(const std::string& text, NotifyEvent callback, const std::string* choiceCaption,
              NotifyEvent choiceCallback);
    // The closing animation, then the close button's callback or the second button's.
    void CloseAnimated(bool choice);
    void Finish(bool choice);

    static inline Dialog* _current = nullptr;
    Control* _panel = nullptr;
    Control* _close = nullptr;
    Control* _choice = nullptr;
    // The close button alone, as the layout places and labels it.
    engine::gui::Placement _closePlacement;
    std::string _closeCaption;
    NotifyEvent _callBack;
    NotifyEvent _choiceCallBack;
};
