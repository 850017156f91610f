#pragma once
// The tournament hub: the squad (tab 0), the play-offs (1), the group stage (2) and the knockout
// rounds (3), with the tabs of phases not reached or already left locked. Each show judges the
// user's finished group or tie, which may move the phase on, draw the next round, put the user
// out or offer the final tournament; the frame takes the competition's colours meanwhile.

#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "ui/framework/base_gui_menu.h"

class Menu_Turnuva : public BaseGUIMenu {
  public:
    static Menu_Turnuva* current;

    enum Tab { kSquad = 0, kPlayoffs = 1, kGroups = 2, kRounds = 3 };

    // The tint of the frame and its tab strip for a competition's code; none keeps the frame's
    // own colours.
    static std::optional<glm::vec4> CompetitionColor(const std::string& code);

    void StartMatch();
    void UpdatePanelColors(const std::string& code);

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnBackClick() override;
    void OnNextClick() override;
    int OnGetMenuId() override;
    bool OnMenuClick(int id) override;

    // The home screen on its cups tab, or its leagues tab for a club cup entered from a league.
    static void ShowHome();
    // The hub of a career just started, as on a first visit; the home screen and the squad
    // read the new career when they next show.
    static void ShowNewCareer();

  protected:
    void OnDestroy() override;

  private:
    // Judges the user's finished group or tie; a save that fails is told in the dialog.
    void CheckTournamentStatus();
    // The season end shows itself once; coming back from it, or from settings, the hub stays.
    static bool CameFromAside();
    void ShowOnly(BaseGUIMenu* panel);

    // The frame's own colours, put back when the hub closes.
    glm::vec4 _frameColor{1};
    glm::vec4 _stripColor{1};
    bool _colorsKept = false;
};
