#pragma once
// The match screen's overlay: intro panel, score board with a light per shooter, the two player
// panels, the turn timer, the pause button, the two defence controls, and the goal, extra-time
// and XP banners. It builds the sides when the match scene starts and hands over to the mode
// screen, which calls back StartGame.

#include <vector>

#include "data/player.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/resources.h"
#include "match/match_hud.h"
#include "ui/framework/base_gui_menu.h"

namespace engine {
struct ObjectTemplate;
}
class Team;

class Menu_Oyun : public BaseGUIMenu, public MatchHud {
  public:
    static Menu_Oyun* current;

    const engine::ObjectTemplate* playerObj = nullptr;
    engine::AnimatorControllerRef gkAC;
    engine::AnimatorControllerRef pAC;
    engine::AudioClipRef clipScore;

    int defScore = 0;
    int offScore = 0;
    int totScore = 0;

    void StartGame();
    void CreateTeams();
    void CreatePlayers(Team& team, const std::vector<PlayerPtr>& players);
    void ShowControls(bool show) override;
    void UpdatePlayerPanels();
    void UpdateScoreBoard();
    void ShowGoal();
    void ShowExtraTime();
    void AddScore(ScoreType type) override;
    void ShowGainXP(int value);
    void ShowTotalXP(int value);

    float timerTime() const { return _timerTime; }
    bool timerIsActive() const { return _timerTime > 0; }
    void StartTimer(float duration, NotifyEvent callBack);
    void StopTimer();
    void PlaySound(const engine::AudioClipRef& clip);

    void Pause_Click();
    void LButton_Click();
    void RButton_Click();

    void OnAwake() override;
    void OnStart() override;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    bool _lowTimeOk = false;
    float _timerTime = -1;
    engine::gui::Control* _timerControl = nullptr;
    NotifyEvent _timerCallBack;
    int _triggerCount = 0;
};
