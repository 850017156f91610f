#pragma once
// A one-off panel promoting another game of ours: at most once a run and at most showLimit
// times in all (the count is kept in the settings), it fades in over the menus, which take no
// input meanwhile, and offers to skip or to open the game's store page.

#include <functional>
#include <string>

#include "ui/framework/base_gui_menu.h"

class AdPanel : public BaseGUIMenu {
  public:
    static constexpr const char* kResource = "services/promotion";
    static constexpr float kShowDelay = 0.25f;
    static constexpr float kFadeSpeed = 1.5f;
    static constexpr const char* kSound = "sounds/xp";

    static inline AdPanel* active = nullptr;
    // True once the panel has been shown in this run.
    static inline bool showing = false;
    // How PlayNow opens the store page; the desktop's URL opener unless replaced (tests).
    static inline std::function<bool(const std::string&)> openUrl;

    // From content/services/promotion.json.
    std::string url;
    int showLimit = 0;

    void Show();
    void Skip();
    void PlayNow();

    void OnAwake() override;
    void OnStart() override;

  protected:
    void OnDestroy() override;

  private:
    void ReadConfiguration();
    bool _removed = false;
};
