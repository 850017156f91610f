#pragma once
// The start of a tournament: its field by seeding pot, then the draw of the groups, then the
// saved start that opens the tournament screen. Entered from a finished league season (a
// continental club cup) and from a national-team cup's won play-offs (its final tournament).

#include <array>
#include <optional>
#include <vector>

#include "competition/tournament_start.h"
#include "ui/framework/base_gui_menu.h"
#include "ui/screens/cup_entry.h"

class GridController;
class GridRow;

class Menu_TurnuvaBaslat : public BaseGUIMenu {
  public:
    static Menu_TurnuvaBaslat* current;

    static constexpr int kPots = 4;
    static constexpr int kMaxGroups = 8;
    std::array<GridController*, kPots> grid_pots{};  // pots 1 to 4
    std::array<GridController*, kMaxGroups> grid_groups{};

    // Overlay times in tween time: the draw, and the start once drawn.
    static constexpr float kDrawDelay = 3;
    static constexpr float kStartDelay = 2;
    static constexpr float kGroupsScaleSpeed = 0.5f;
    static constexpr float kGroupsStagger = 0.15f;
    static constexpr glm::vec4 kMyTeamColor{0, 1, 1, 1};
    static constexpr glm::vec4 kMyRowColor{1, 0, 0, 1};

    // Assembles the field of org for the user's team (elemTeams are kept out) and shows it by
    // pot; back returns to the screen shown now.
    void StartTournament(int startScore, DataOrgPtr parentOrg, DataOrgPtr org, int myTeam_id,
                         const std::vector<int>& elemTeams);
    // Draws the groups into the running competition and shows them.
    void DoCreateGroups();
    // Saves the tournament and opens the tournament screen.
    void DoStart();

    const TournamentStart::Entry& entry() const { return _entry; }
    bool drawn() const { return _drawn; }

    void OnAwake() override;
    void OnStart() override;
    void OnShow() override;
    void OnBackClick() override;
    void OnNextClick() override;

  protected:
    void OnDestroy() override;

  private:
    void ShowPots();
    void ShowGroups();
    void ShowNavBar();
    // The draw or the start failed: the career before the draw comes back, and the pots.
    void Fail(const std::string& message);
    void PotRowAdded(GridRow& row);
    void GroupRowAdded(GridRow& row);
    bool IsMine(const GridRow& row) const;

    TournamentStart::Entry _entry;
    BaseGUIMenu* _previous = nullptr;
    bool _drawn = false;
    std::optional<CupEntry::RunningCareer> _beforeDraw;
};
