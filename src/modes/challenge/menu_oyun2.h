#pragma once
// The challenge's in-play overlay: the starting banner, the level, the balls left, the targets
// against the quota, the points, the level clock and the pause button. It starts the challenge
// once its banner has shown.

#include "ui/framework/base_gui_menu.h"

class Menu_Oyun2 : public BaseGUIMenu {
  public:
    static Menu_Oyun2* current;

    Control* btn_stop = nullptr;
    Control* pnl_starting = nullptr;
    Control* pnl_header1 = nullptr;
    Control* pnl_header2 = nullptr;
    Control* pnl_footer = nullptr;
    Control* c_info = nullptr;
    Control* c_ball = nullptr;
    Control* c_target = nullptr;
    Control* c_score = nullptr;
    Control* txt_time = nullptr;
    Control* txt_level = nullptr;

    void Starting(const std::string& title, NotifyEvent callback);
    void StartGame();
    void UpdateLevel();
    void UpdateBallCount();
    void UpdateTargetCount();
    void UpdateScore();
    void StartTime(NotifyEvent endCallback);
    void StopTime() { _time = -1; }
    void ShowPanels(bool show);
    void ShowFooter(bool show);
    float remainingTime() const { return _time; }

    void Pause_Click();

    void OnAwake() override;
    void OnStart() override;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    // A box turns to the colour; it pops up when asked and the colour is new.
    static void Paint(Control* box, const glm::vec4& colour, bool popIfNew);

    float _time = -1;
    bool _isLowTime = false;
    NotifyEvent _timeEndCallback;
};
