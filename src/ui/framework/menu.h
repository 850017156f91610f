#pragma once
// The frame screen: the chrome shared by every screen (title bar, tab strip, settings panel,
// score box, sound toggle, menu music) and the switch between screens with a fade.

#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "ui/framework/base_gui_menu.h"

class Menu : public BaseGUIMenu {
  public:
    static inline bool sound = true;
    static inline Menu* current = nullptr;
    static BaseGUIMenu* lastMenu() { return _lastMenu; }
    static BaseGUIMenu* activeMenu() { return _activeMenu; }

    std::array<engine::TextureRef, 6> starsL;
    std::array<engine::TextureRef, 6> starsR;
    // Taken from the frame window by these names when the scene leaves them unset.
    Control* lbl_title = nullptr;
    Control* btn_sound = nullptr;
    Control* btn_settings = nullptr;
    Control* pnl_main = nullptr;
    Control* pnl_buttons = nullptr;
    Control* pnl_title = nullptr;
    Control* pnl_settings = nullptr;
    // Where the settings button leads; none makes it do nothing.
    BaseGUIMenu* settingsMenu = nullptr;

    // The fade of the frame, in tween time.
    static constexpr float kFadeFrom = 0.25f;
    static constexpr float kFadeSpeed = 1;
    static constexpr float kAtOnce = 1e6f;  // a fade done in one step

    // 0 asks the screen for its tab, a negative id opens none.
    static void Show(BaseGUIMenu* menu, int showMenuId);
    static void SetTitle(const std::string& text);
    static void ShowPanels(BaseGUIMenu* menu);
    static void ClearButtons();
    static engine::TextureRef GetStarIcon(int starsId, int rate);
    static void ShowScore(int score);
    static void HideScore();
    static void StartLinePosition(Control* btn);
    static void PlayMusic(const engine::AudioClipRef& clip);
    static void StopMusic();

    void Sound_Click();
    void Settings_Click();
    void UpdateSoundIcon();

    void OnAwake() override;
    void OnStart() override;

  protected:
    void OnDestroy() override;

  private:
    static void Switched(BaseGUIMenu* menu, int showMenuId);
    Control* Named(Control* given, const char* name) const;

    static inline BaseGUIMenu* _lastMenu = nullptr;
    static inline BaseGUIMenu* _activeMenu = nullptr;
};
