#pragma once
// The match screen's overlay: intro panel, score board with a light per shooter, the two player
// panels, the turn timer, the pause button, the two defence controls, and the goal, extra-time
// and XP banners. It builds the sides when the match scene starts and hands over to the mode
// screen, which calls back StartGame.

#include <vector>

#include <glm/glm.hpp>

#include "data/player.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/resources.h"
#include "match/match_hud.h"
#include "ui/framework/base_gui_menu.h"

namespace engine {
struct ObjectTemplate;
}
class Area2D;
class BasePlayerController;
class Team;

class Menu_Oyun : public BaseGUIMenu, public MatchHud {
  public:
    static Menu_Oyun* current;

    const engine::ObjectTemplate* playerObj = nullptr;
    engine::AnimatorControllerRef gkAC;
    engine::AnimatorControllerRef pAC;
    // Controls of the window, found by name when the screen wakes.
    Control* img_infoText = nullptr;
    Control* totalXP = nullptr;
    Control* gainXP = nullptr;
    Control* btn_pause = nullptr;
    Control* btn_LControl = nullptr;
    Control* btn_RControl = nullptr;
    Control* pnl_match = nullptr;
    Control* pnl_scoreBoard = nullptr;
    Control* pnl_goals1 = nullptr;
    Control* pnl_goals2 = nullptr;
    Control* pnl_player1 = nullptr;
    Control* pnl_player2 = nullptr;
    Control* pnl_timer = nullptr;
    Control* pnl_hint = nullptr;
    engine::TextureRef icon_goal, icon_extraTime;
    engine::TextureRef img_handL, img_handR, img_up, img_left, img_right;
    // Entry n - 1 shows a gain of n XP.
    std::vector<engine::TextureRef> points;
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
    // The first-match hint, in the user's turns until he has scored once (kept in the
    // settings).
    void ShowShotHint(bool userTurn);
    void ShotHintLearned();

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

    // The blink counter of the goal banner.
    int triggerCount() const { return _triggerCount; }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    // The "value" label black on a light panel, or white on red once time runs low.
    void SetTimerLook(bool lowTime);
    void ShowPlayer(Control* panel, BasePlayerController& player, const glm::vec4& nameColor);
    void LightGoals(Control* row, const Team& team);
    void DefendWith(const Area2D* keeperSide);
    // One step of the goal banner's blink; a newer banner ends an older blink.
    void Blink(int banner);

    bool _lowTimeOk = false;
    float _timerTime = -1;
    engine::gui::Control* _timerControl = nullptr;
    NotifyEvent _timerCallBack;
    int _triggerCount = 0;
    int _banner = 0;
};
