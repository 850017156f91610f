#pragma once
// The week's fixtures of the league; play starts the user's match of the week.

#include "ui/screens/week_matches_screen.h"

class Menu_HaftaMaclar : public WeekMatchesScreen {
  public:
    static Menu_HaftaMaclar* current;

    // The user's match of the coming week becomes the match to play, its opponent the rival.
    static void StartMatch();

    void OnAwake() override;
    void OnShow() override;
    void OnBackClick() override;
    void OnNextClick() override;

  protected:
    void OnDestroy() override;
};
