#pragma once
// The settings screen, reached from the frame's settings button: the game level (easy or
// hard) and the graphic level (low or high), each toggled by either of its two arrows. A change
// holds from the moment it is made (the graphic level reaches the textures at once); next
// saves the settings and goes back to the screen before. A save that fails is told in a
// dialog and the values stay as chosen.

#include "ui/framework/base_gui_menu.h"

class Menu_Ayarlar : public BaseGUIMenu {
  public:
    static Menu_Ayarlar* current;

    // Where the player writes when the settings cannot be saved.
    static constexpr const char* kSupportAddress = "support@setpiece.example";

    // Taken from the window by these names.
    Control* btn_n1 = nullptr;
    Control* btn_b1 = nullptr;
    Control* btn_n2 = nullptr;
    Control* btn_b2 = nullptr;
    Control* set1_value = nullptr;  // the game level's picture
    Control* set2_value = nullptr;  // the graphic level's name
    Control* img_easy = nullptr;
    Control* img_hard = nullptr;

    // The texture quality limit of the current graphic level.
    static void UpdateQualitySettings();

    void btn_1_click();
    void btn_2_click();

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;
    void OnNextClick() override;

  protected:
    void OnDestroy() override;

  private:
    void ShowGameLevel();
    void ShowGraphicLevel();
};
