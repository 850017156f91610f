#pragma once
// The sign-in screen of the games service: a silent first attempt, then, when it fails, the two
// choices: sign in (errors shown) or play without signing in.

#include "ui/framework/base_gui_menu.h"

class Menu_Login : public BaseGUIMenu {
  public:
    static inline Menu_Login* current = nullptr;
    static constexpr float kOverlaySeconds = 0.5f;
    static constexpr float kPanelFadeSpeed = 0.5f;

    Control* panel = nullptr;
    Control* btn_1 = nullptr;
    Control* btn_2 = nullptr;

    // Shows the screen and signs in silently behind the overlay.
    void LoginStart();
    void Btn1_Click();
    void Btn2_Click();
    // On success the menus start again signed in; on failure the choices appear.
    void DoLogin(bool showErrors);
    // The screen with its choices, for a sign-in that already failed.
    void OfferChoices();

    void OnAwake() override;
    void OnStart() override;

  protected:
    void OnDestroy() override;
};
