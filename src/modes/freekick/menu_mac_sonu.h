#pragma once
// The end-of-match screen: the match's XP lines, both sides' player grids, and next (records
// the match, shows the next advert, then back to the menus) or replay (the same match again,
// nothing saved). A save that fails is told in a dialog; the match stays recorded in memory,
// and the screen offers to try again or to go on (it is then written with the next save).

#include <string>

#include "competition/match_end.h"
#include "ui/framework/base_gui_menu.h"

namespace engine {
class Scene;
namespace gui {
class Stage;
}
}  // namespace engine
class GridController;
struct MatchSheet;
class Team;

class Menu_MacSonu : public BaseGUIMenu {
  public:
    static Menu_MacSonu* current;

    // The home side's grid and the away side's.
    GridController* grid1 = nullptr;
    GridController* grid2 = nullptr;

    // When the four XP lines pop up after the screen opens, in tween time.
    static constexpr float kLineTimes[4] = {1.5f, 2, 2.5f, 3};

    void BuildAndShowScores();
    void LoadPlayers(GridController& grid, const Team& team);
    void LoadPlayers(GridController& grid, const MatchSheet& sheet);
    // Records the match through the end-of-match step (once, however often the write is tried);
    // false when the save failed.
    bool SaveGame();
    void Next_Click();
    void Again_Click();
    // After a failed save: on to the menus with the match kept in memory.
    void Continue_Click();

    // The result as this screen counted it when it opened.
    const MatchOutcome& outcome() const { return _outcome; }
    bool saveFailed() const { return _saveFailed; }

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;

  protected:
    void OnDestroy() override;

  private:
    void ShowHeader();
    void ShowSaveFailed(const std::string& reason);

    MatchOutcome _outcome;
    bool _recorded = false;
    bool _saveFailed = false;
    std::string _saveError;
};

// The screen in the match scene, its window from content/ui/menu_mac_sonu with the two grids.
Menu_MacSonu* AddMatchEndScreen(engine::Scene& scene, engine::gui::Stage& stage);
