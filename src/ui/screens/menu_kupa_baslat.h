#pragma once
// The start of a national-team cup: the zone's national teams ten at a time with their
// strength, one of them picked as the user's; next draws the two play-off ties, saves the new
// career and opens the tournament screen.

#include "ui/screens/team_choice_screen.h"

class Menu_KupaBaslat : public TeamChoiceScreen {
  public:
    static Menu_KupaBaslat* current;

    Menu_KupaBaslat();

    // How long the loading overlay stands before the career is saved, in tween time.
    static constexpr float kStartDelay = 2;

    // Draws the play-offs of the picked team, then the overlay and DoStart.
    void CreatePlayoff();
    // Saves the new career and opens the tournament screen; a failure is told in a dialog and
    // leaves the career that ran before.
    void DoStart();

    void OnAwake() override;
    void OnBackClick() override;

  protected:
    void Chosen() override { CreatePlayoff(); }
    void OnDestroy() override;
};
