#pragma once
// Shown on game over and when the last level is completed: the score, the best as it was and
// as it is now, and the leaderboard. Game over offers the same level again; the completed challenge
// a restart from level 1. It keeps the challenge's best result ("game_hs"): a higher score, or the
// same score reached at a later level.

#include <string>

#include <glm/glm.hpp>

#include "ui/framework/base_gui_menu.h"

class Menu_EndGame : public BaseGUIMenu {
  public:
    static Menu_EndGame* current;

    Control* title = nullptr;
    Control* btn_lb = nullptr;
    Control* btn_restart = nullptr;
    Control* btn_again = nullptr;
    Control* btn_exit = nullptr;
    Control* score = nullptr;
    Control* old_score = nullptr;
    Control* best_score = nullptr;

    void ShowGameOver();
    void ShowGameEnd();
    void UpdateStat();
    // The running level's score becomes the best when it beats the kept one; true when it did.
    // Needs no screen: the pause and level-passed screens call it on their way out.
    static bool SaveScore();

    // The challenge's leaderboard on the games service.
    void Lb_Click();
    void Restart_Click();
    void Again_Click();
    void Exit_Click();

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;

  protected:
    void OnDestroy() override;

  private:
    void ShowTitle(const std::string& text, const glm::vec4& colour);
};
