#pragma once
// The club choice of a new league: the competition's clubs ten at a time with their strength,
// one of them picked as the user's club; next goes on to the season's start.

#include "ui/screens/team_choice_screen.h"

class Menu_TakimSec : public TeamChoiceScreen {
  public:
    static Menu_TakimSec* current;

    Menu_TakimSec();

    void OnAwake() override;
    void OnBackClick() override;

  protected:
    void Chosen() override;
    void OnDestroy() override;
};
