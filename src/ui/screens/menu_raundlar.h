#pragma once
// The rounds panel under the tournament hub: a button for each round of the phase stage (the
// two play-offs, or the knockout rounds down to the final), the first and second legs of the
// chosen round, the final as one match, a notice once the user is out, and after won play-offs
// the way into the final tournament.

#include <array>

#include "data/enums.h"
#include "ui/framework/base_gui_menu.h"

class GridController;
class GridRow;

class Menu_Raundlar : public BaseGUIMenu {
  public:
    static Menu_Raundlar* current;

    // The rounds of the buttons, in their order.
    static constexpr std::array<Phase, 6> kPhases = {Phase::playoff1,   Phase::playoff2,
                                                     Phase::roundOf16,  Phase::quarterFinals,
                                                     Phase::semiFinals, Phase::final};
    static constexpr float kButtonGap = 15;
    // Where the final tournament's offer slides to (on a tall screen below both legs' lists),
    // and how fast.
    static constexpr float kOfferY = 430, kPortraitOfferY = 990;
    static constexpr float kOfferSpeed = 200;

    // Taken from the window by these names when the scene leaves them unset.
    Control* panelButtons = nullptr;
    Control* panelOrg = nullptr;
    std::array<Control*, 6> buttons{};
    Control* finalMatch = nullptr;
    GridController* matches1 = nullptr;
    GridController* matches2 = nullptr;

    void Btn_Click(Control* button);
    void LoadMatches(Phase phase);
    void ShowOrgPanel();
    void HideOrgPanel();
    // Into the final tournament: its start screen when the game has one, else drawn at once.
    void Org_Click();

    Phase selectedPhase() const;

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;

  protected:
    void OnDestroy() override;

  private:
    void NewRowAdded(GridRow& row);
    void ColorLeg(GridController& grid, int leg, int nextWeek);

    Control* _lastBtn = nullptr;
    Phase _shownPhase = Phase::none;
};
