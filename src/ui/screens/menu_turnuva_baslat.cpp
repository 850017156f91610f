/*
 * Takes a tournament from its field to its saved start in two steps, with _drawn telling which one
 * is due. StartTournament assembles the entry and opens the screen on the pots; the first press of
 * next draws the groups, the second saves and opens the hub. Both steps run behind a loading
 * overlay that blocks further presses. The career is copied before the draw, so a failure in
 * either step can put it back and return to the pots.
 */
#include "ui/screens/menu_turnuva_baslat.h"

#include <any>
#include <string>

#include "competition/league.h"
#include "engine/log.h"
#include "ui/framework/control_values.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/grid_row.h"
#include "ui/framework/jq.h"
#include "ui/framework/loading.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/text_case.h"
#include "ui/screens/loading_error.h"
#include "ui/screens/menu_turnuva.h"

Menu_TurnuvaBaslat* Menu_TurnuvaBaslat::current = nullptr;

namespace {

using engine::gui::Control;

constexpr int kLeftStars = 1;
constexpr float kPopupDelay = 0.5f;
constexpr float kHalfSize = 0.5f;
constexpr float kNameSize = 16;
constexpr float kSmallNameSize = 12;

// Clubs carry their country's code; national teams are their country.
std::string CountryCode(const DataTeam& team) {
    return team.tur == TeamType::club ? UpperText(team.ulke) : std::string();
}

// Returns the row so that a caller can add cells of its own, as ShowPots does with the strength
// stars.
DataRow& AddTeamRow(DataTable& table, DataTeam& team) {
    DataRow& row = table.NewRow();
    row["t_id"] = team.id;
    row["ad"] = team.ad;
    row["logo"] = team.logo();
    row["ulke"] = CountryCode(team);
    return row;
}

// Long names wrap in a smaller size rather than run into the country code.
void FitName(GridRow& row, const std::string& name) {
    SetFittedText(row["ad"], name, kNameSize, kSmallNameSize);
}

void SetVisible(GridController* grid, bool visible) {
    if (grid && grid->control()) grid->control()->visible = visible;
}

}  // namespace

void Menu_TurnuvaBaslat::OnAwake() {
    current = this;
    Close();
}

// The row callbacks are set here, before a table is bound, so each row can be styled as its grid
// adds it.
void Menu_TurnuvaBaslat::OnStart() {
    for (GridController* grid : grid_pots) {
        if (grid) grid->NewRowAdded = [this](GridController&, GridRow& row) { PotRowAdded(row); };
    }
    for (GridController* grid : grid_groups) {
        if (grid) {
            grid->NewRowAdded = [this](GridController&, GridRow& row) { GroupRowAdded(row); };
        }
    }
}

// A null org changes nothing: the entry, the screen to go back to and the draw all stay as they
// were.
void Menu_TurnuvaBaslat::StartTournament(int startScore, DataOrgPtr parentOrg, DataOrgPtr org,
                                         int myTeam_id, const std::vector<int>& elemTeams) {
    if (!org) return;
    // Not replaced when this screen is already the active one, or back would lead to itself.
    if (Menu::activeMenu() != this) _previous = Menu::activeMenu();
    _entry = TournamentStart::StartTournament(startScore, std::move(parentOrg), std::move(org),
                                              myTeam_id, elemTeams);
    // Cleared before Show, because OnShow chooses between pots and groups by it.
    _drawn = false;
    Menu::Show(this, 0);
}

void Menu_TurnuvaBaslat::OnShow() {
    if (_drawn) {
        ShowGroups();
    } else {
        ShowPots();
    }
}

void Menu_TurnuvaBaslat::ShowNavBar() {
    if (_drawn) {
        NavBar::Show(this, NavButton::next, "", "next");
    } else {
        NavBar::Show(this, NavButton::backNext, "back", "start");
    }
    if (_entry.org) NavBar::SetTitle(_entry.org->ad, _entry.org->flag());
}

// Each team under its pot, alphabetical.
void Menu_TurnuvaBaslat::ShowPots() {
    ShowNavBar();
    if (Control* pots = GetControl("pots")) pots->visible = true;
    if (Control* groups = GetControl("groups")) groups->visible = false;
    // Pots count from 1 and the array from 0, so pot 4 fills grid_pots[3]. A team whose torba is
    // outside 1 to 4 appears in no grid.
    for (int pot = 1; pot <= kPots; ++pot) {
        GridController* grid = grid_pots[size_t(pot - 1)];
        if (!grid) continue;
        DataTable table;
        for (const DataTeamPtr& team : _entry.teams) {
            if (team->torba != pot) continue;
            AddTeamRow(table, *team)["guc"] = Menu::GetStarIcon(kLeftStars, team->guc);
        }
        grid->SetColumnText("POT " + std::to_string(pot));
        grid->BindTable(&table);
    }
}

void Menu_TurnuvaBaslat::PotRowAdded(GridRow& row) {
    FitName(row, row.value("ad"));
    if (!IsMine(row)) return;
    Control* name = row["ad"];
    if (!name) return;
    name->color = kMyTeamColor;
    JQ::Popup(name, kPopupDelay);
}

void Menu_TurnuvaBaslat::OnNextClick() {
    // A second press while the overlay is up would queue the same step twice.
    if (Loading::isOpen()) return;
    if (_drawn) {
        Loading::Show(
            "Loading...", kStartDelay, [this] { DoStart(); }, true);
    } else {
        Loading::Show(
            "Drawing...", kDrawDelay, [this] { DoCreateGroups(); }, true);
    }
}

void Menu_TurnuvaBaslat::DoCreateGroups() {
    if (!_entry.org || _drawn) return;
    // Taken before the draw, since the draw writes into the running competition and may fail
    // halfway. Fail restores from this copy.
    _beforeDraw = CupEntry::RunningCareer::Take();
    if (!TournamentStart::DoCreateGroups(_entry)) {
        engine::log::Warning("tournament start: the draw of " + _entry.org->kod +
                             " ran out of teams");
        Fail("the draw of " + _entry.org->ad + " ran out of teams.");
        return;
    }
    _drawn = true;
    ShowGroups();
}

// The drawn groups, each scaling in after the one before.
void Menu_TurnuvaBaslat::ShowGroups() {
    ShowNavBar();
    if (Control* pots = GetControl("pots")) pots->visible = false;
    if (Control* panel = GetControl("groups")) panel->visible = true;
    const std::vector<GroupManagerPtr> groups = League::GetGroups(Phase::groups);
    // Goes over the grids, not the groups, so those left over are hidden as well: with six groups,
    // the grids at index 6 and 7 stay hidden.
    for (size_t i = 0; i < grid_groups.size(); ++i) {
        GridController* grid = grid_groups[i];
        if (!grid) continue;
        SetVisible(grid, false);
        if (i >= groups.size()) continue;
        DataTable table;
        for (const DataTeamPtr& team : groups[i]->teams) AddTeamRow(table, *team);
        grid->SetColumnText("GROUP " + groups[i]->name());
        grid->BindTable(&table);
        Control* control = grid->control();
        // The grid waits hidden at half size until its turn. The fourth one, at index 3, starts
        // after 3 * 0.15 = 0.45 and grows to full size.
        JQ::SetScale(control, kHalfSize);
        JQ::Trigger(
            float(i) * kGroupsStagger,
            [](Control* c) {
                c->visible = true;
                JQ::Scale(c, kHalfSize, 1, kGroupsScaleSpeed);
            },
            control);
    }
}

void Menu_TurnuvaBaslat::GroupRowAdded(GridRow& row) {
    const bool mine = IsMine(row);
    // The mark goes in before the text is fitted, so its width counts when the size is chosen.
    FitName(row, mine ? row.value("ad") + " *" : row.value("ad"));
    if (!mine) return;
    if (Control* background = row["background"]) background->color = kMyRowColor;
}

bool Menu_TurnuvaBaslat::IsMine(const GridRow& row) const {
    const std::any* id = row.items.Find("t_id");
    // The cast throws unless the cell holds exactly an int, so the id stored by AddTeamRow has to
    // keep that type. Without a team of the user's no row is theirs.
    return id && _entry.myTeam && std::any_cast<int>(*id) == _entry.myTeam->id;
}

void Menu_TurnuvaBaslat::DoStart() {
    if (!_drawn) return;
    if (const Status saved = TournamentStart::DoStart(_entry); !saved.ok()) {
        engine::log::Warning("tournament start: not saved: " + saved.message());
        Fail(saved.message());
        return;
    }
    // Once the start is saved the copy is dropped, and the career before the draw can no longer be
    // brought back from here.
    _beforeDraw.reset();
    Menu_Turnuva::ShowNewCareer();
}

// Serves both steps. _drawn has to be false before ShowPots, because the navigation bar picks its
// buttons by it: back and start for the pots, next alone for the groups.
void Menu_TurnuvaBaslat::Fail(const std::string& message) {
    if (_beforeDraw) _beforeDraw->Restore();
    _beforeDraw.reset();
    _drawn = false;
    ShowPots();
    ShowLoadingError(message);
}

void Menu_TurnuvaBaslat::OnBackClick() {
    // There is no way back once the groups are drawn, nor while a step is waiting behind the
    // overlay.
    if (_drawn || Loading::isOpen()) return;
    BaseGUIMenu* back = _previous ? _previous : Find("Menu_Ana");
    if (!back) {
        engine::log::Warning("tournament start: no screen to go back to");
        return;
    }
    Menu::Show(back, 0);
}

void Menu_TurnuvaBaslat::OnDestroy() {
    if (current == this) current = nullptr;
}
