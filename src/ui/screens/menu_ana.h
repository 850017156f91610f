#pragma once
// The home screen: the saved league and cup careers, the last friendly of each kind and the
// best challenge result, a tab each, with a button below the list that starts a new one.
// When the menu scene starts it also picks the first screen: after a match, the screen of the
// mode just played. On a desktop it has a quit button, and Escape asks whether to quit.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "competition/saved_games.h"
#include "ui/framework/base_gui_menu.h"
#include "ui/framework/data_table.h"

namespace engine {
class Scene;
namespace gui {
class Stage;
}
}  // namespace engine
class GridController;
class GridRow;

class Menu_Ana : public BaseGUIMenu {
  public:
    static Menu_Ana* current;

    enum Tab { kLeagues = 0, kCups = 1, kFriendlies = 2, kScores = 3 };
    enum class FriendlyKind { club, national };

    // The grid is this many high per row, and one row more for the new button.
    static constexpr float kRowSlot = 70;

    Control* btn_new = nullptr;
    GridController* grid = nullptr;
    // [0] career row, [1] friendly-match row, [2] challenge-score row.
    std::array<std::shared_ptr<Control>, 3> rowTemplates;

    // A desktop game offers a way out of its own; a phone has its home button.
    static bool QuitButtonShown();
    // The challenge can be started: its scene is part of the game.
    static bool ChallengeReady();

    void Btn_NewClick();
    void Org_Click(Control* sender);
    void NewRowAdded(GridRow& row);
    void LoadGames();
    void ShowGames(const std::vector<SavedCareer>& list);
    void ShowMatches();
    void ShowScores();
    // Null when either team is unknown to the reference data.
    static std::optional<DataRow> CreateMatchRow(const DataMatchPtr& match, int score, int teamId,
                                                 FriendlyKind kind);
    // A career column: the competition, its stage and XP, or grey without a career.
    void LoadRowValues(Control* control, const GameDataPtr& game);
    void UpdateRowSize();
    void StartGame(const GameDataPtr& game);

    int menuId() const { return _menuId; }

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;
    int OnGetMenuId() override { return _menuId; }
    bool OnMenuClick(int id) override;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    // The screen the last match belongs to, or this one; the match context is reset after.
    void ShowFirstScreen();
    void ShowTab(int tab);

    int _menuId = kLeagues;
    std::vector<SavedCareer> _leagueGames;
    std::vector<SavedCareer> _cupGames;
    GameDataPtr _selGame;
};

// The screen in the menu scene: its window from content/ui/menu_ana, its tab strip, its grid
// and the three row templates.
Menu_Ana* AddHomeScreen(engine::Scene& scene, engine::gui::Stage& stage);
