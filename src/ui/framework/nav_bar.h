#pragma once
// The bottom navigation bar: back and next buttons bound to the screen that shows the bar,
// and a title with an icon. On a keyboard Escape presses back and Enter presses next.

#include <string>

#include "ui/framework/base_gui_menu.h"

enum class NavButton { none = 0, backNext = 1, back = 2, next = 3 };

class NavBar : public BaseGUIMenu {
  public:
    static inline NavBar* current = nullptr;

    // Taken from the bar's window by these names when the scene leaves them unset.
    Control* title_icon = nullptr;
    Control* title_text = nullptr;
    Control* btn_back = nullptr;
    Control* btn_next = nullptr;

    static void Show(BaseGUIMenu* menu, NavButton btn, const std::string& backBtnName,
                     const std::string& nextBtnName);
    static void SetButtons(NavButton btn, const std::string& backBtnName,
                           const std::string& nextBtnName);
    static void SetTitle(const std::string& text, engine::TextureRef icon);
    static void BilinkTitle();
    static void Hide();

    void OnAwake() override;
    void OnStart() override;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    // What a click on the button does, when the button can be clicked.
    // A copy of the callback runs, so a screen may bind the bar anew from it.
    static void Press(const Control* button, NotifyEvent callBack);

    NotifyEvent _backCallBack;
    NotifyEvent _nextCallBack;
};
