#pragma once
// The desktop games service's own views, in the menus' style: one leaderboard (each player's
// best with its date, the player's row marked), every leaderboard, and the achievements
// (locked, or unlocked with the date).

#include <string>

#include "ui/framework/base_gui_menu.h"

class GridController;
class GridRow;
class LocalGamesService;

namespace engine {
class Scene;
namespace gui {
class Stage;
}
}  // namespace engine

namespace GamesViews {

constexpr const char* kUnavailable = "Scores are unavailable right now.";

void ShowLeaderboard(LocalGamesService& service, const std::string& leaderboardId);
void ShowAchievements(LocalGamesService& service);

// "25 Dec 2026" in local time.
std::string DateText(int64_t time);

}  // namespace GamesViews

// The base of the three views: a grid under an info line, and back to the screen they were
// opened from.
class GamesView : public BaseGUIMenu {
  public:
    GridController* grid = nullptr;
    LocalGamesService* service = nullptr;
    // Where back leads: the screen that was up when the views were opened.
    static inline BaseGUIMenu* returnTo = nullptr;

    void OnAwake() override;
    void OnShow() override;
    void OnBackClick() override;

  protected:
    // Fills the grid; false when the records are unavailable.
    virtual bool Fill() = 0;
    void SetInfo(const std::string& text);
};

class Menu_Skor : public GamesView {
  public:
    std::string leaderboardId;
    void OnStart() override;
    void OnBackClick() override;

  protected:
    bool Fill() override;
};

class Menu_Skorlar : public GamesView {
  public:
    void OnStart() override;

  protected:
    bool Fill() override;
};

class Menu_Basarimlar : public GamesView {
  public:
    void OnStart() override;

  protected:
    bool Fill() override;
};

// The leaderboard panel, the three views and the promotion panel, added to the menu scene.
void AddGamesScreens(engine::Scene& scene, engine::gui::Stage& stage);
