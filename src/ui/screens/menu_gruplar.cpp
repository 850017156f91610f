/*
 * Shows a tournament's group stage in three panels: one group with its table and weeks, the tables
 * of all groups, and one week's matches across all groups. On a first show OnShow fetches the
 * groups, picks the user's and fills the grids, which the arrow buttons then refill as the
 * selection moves. Grids and groups are matched by index throughout, so position g in a grid list
 * belongs to _groups[g]. ShowPanel switches panels and resets the navigation buttons, whose
 * meaning depends on the open panel.
 */
#include "ui/screens/menu_gruplar.h"

#include <algorithm>
#include <string>

#include "competition/career_state.h"
#include "competition/league.h"
#include "data/squads.h"
#include "engine/gui/layout_loader.h"
#include "engine/log.h"
#include "ui/framework/control_values.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/jq.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/text_case.h"
#include "ui/screens/league_rows.h"
#include "ui/screens/menu_turnuva.h"

Menu_Gruplar* Menu_Gruplar::current = nullptr;

namespace {

using engine::gui::Control;

// Channels are written from 0 to 255 and divided down to the 0 to 1 range.
const glm::vec4 kWeekToPlay = glm::vec4(15, 190, 165, 255) / 255.0f;
const glm::vec4 kWeekOther = glm::vec4(120, 120, 120, 255) / 255.0f;
const glm::vec4 kOut{1, 0, 0, 1};
constexpr const char* kUnplayed = "V";
constexpr float kGroupsScaleSpeed = 0.5f;

std::string GroupTitle(const GroupManager& group) {
    return "Group " + group.name();
}

void SetVisible(GridController* grid, bool visible) {
    if (grid && grid->control()) grid->control()->visible = visible;
}

// True just for a user knocked out in the groups; one who lost in a later phase is not marked in
// the table.
bool UserOutOfGroups() {
    return League::eliminated && League::phase == Phase::groups;
}

}  // namespace

void Menu_Gruplar::OnAwake() {
    current = this;
    // The order fixes the indexes that ShowPanel takes, so it must stay in step with the panel
    // constants. A missing control is kept as null to hold its place.
    if (panels.empty()) {
        for (const char* name : {"panel group", "panel tables", "panel weeks"}) {
            panels.push_back(GetControl(name));
        }
    }
    Close();
}

void Menu_Gruplar::OnDestroy() {
    if (current == this) current = nullptr;
}

// Two row layouts serve all the grids: one for the tables and one for the matches. The grids share
// the loaded template instead of each loading its own.
void Menu_Gruplar::OnStart() {
    std::shared_ptr<Control> standingRow = engine::gui::LoadLayout("ui/group_row");
    std::shared_ptr<Control> matchRow = engine::gui::LoadLayout("ui/group_match_row");
    auto setUp = [](GridController* grid, const std::shared_ptr<Control>& row) {
        if (!grid) return;
        grid->rowTemplate = row;
        grid->rowMargin = 2;
    };
    setUp(grid_standing, standingRow);
    if (grid_standing) {
        grid_standing->NewRowAdded = [this](GridController& g, GridRow& r) {
            StandingRowAdded(g, r);
        };
    }
    for (GridController* grid : grid_groups) {
        setUp(grid, standingRow);
        if (!grid) continue;
        grid->NewRowAdded = [this](GridController& g, GridRow& r) { StandingRowAdded(g, r); };
    }
    for (auto* list : {&grid_weeks, &grid_matches}) {
        for (GridController* grid : *list) {
            setUp(grid, matchRow);
            if (grid)
                grid->NewRowAdded = [](GridController&, GridRow& r) {
                    league_rows::MarkUserSide(r);
                };
        }
    }
    // A group's table or week's matches opens that group.
    for (auto* list : {&grid_groups, &grid_matches}) {
        // The index is captured by value, so grid 2 keeps opening group 2 after the loop has
        // ended.
        for (size_t i = 0; i < list->size(); ++i) {
            if (!(*list)[i]) continue;
            (*list)[i]->RowMouseClick = [this, i](GridRow&, const engine::gui::PointerEvent&) {
                ShowPanel(kGroup);
                ShowGroup(int(i));
            };
        }
    }
    using engine::gui::PointerEvent;
    AddClick("btn back group", [this](const PointerEvent&) { BackGroup_Click(); });
    AddClick("btn next group", [this](const PointerEvent&) { NextGroup_Click(); });
    AddClick("btn back week", [this](const PointerEvent&) { BackWeek_Click(); });
    AddClick("btn next week", [this](const PointerEvent&) { NextWeek_Click(); });
    AddClick("btn all groups", [this](const PointerEvent&) { AllGroups_Click(); });
    AddClick("btn all matches", [this](const PointerEvent&) { AllMatches_Click(); });
}

void Menu_Gruplar::OnShow() {
    // Returning to the screen keeps the selected group, week and panel, but the navigation bar is
    // shared with other screens and has to be set again.
    if (!isFirstShow()) {
        SetNavButtons();
        return;
    }
    _groups = League::GetGroups(Phase::groups);
    _myGroup = User.team ? League::GetGroup(Phase::groups, User.team->id) : nullptr;
    // A user without a team or outside the groups sees the first group. _myGroup stays null just
    // when there are no groups at all.
    if (!_myGroup && !_groups.empty()) _myGroup = _groups.front();
    _selGroup = 0;
    // Comes before the null test so that the panel and the buttons are right even when there is
    // nothing to show.
    ShowPanel(kGroup);
    if (!_myGroup) {
        engine::log::Warning("groups: the tournament has no group stage");
        return;
    }
    // Should the user's group not be in the list, the distance equals the list's size and
    // ShowGroup ignores it.
    const auto mine = std::find(_groups.begin(), _groups.end(), _myGroup);
    ShowGroup(int(mine - _groups.begin()));
    LoadWeekMatches(_myGroup->week());
    for (size_t g = 0; g < _groups.size(); ++g) {
        // Groups beyond the number of grids are skipped, and empty grid slots are passed over.
        if (g < grid_groups.size() && grid_groups[g]) {
            grid_groups[g]->data = _groups[g];
            LoadGroupStandign(*_groups[g], *grid_groups[g]);
        }
        if (g < grid_matches.size() && grid_matches[g]) grid_matches[g]->data = _groups[g];
    }
}

void Menu_Gruplar::ShowGroup(int index) {
    // An index out of range leaves the selection and the grids as they were.
    if (index < 0 || index >= int(_groups.size())) return;
    _selGroup = index;
    const GroupManager& group = *_groups[size_t(index)];
    LoadGroupMatches(group);
    if (grid_standing) LoadGroupStandign(group, *grid_standing);
}

void Menu_Gruplar::ShowPanel(int panel) {
    // Everything is hidden first, so at most one panel is visible, and an unknown index leaves
    // none.
    for (Control* p : panels) {
        if (p) p->visible = false;
    }
    if (panel >= 0 && panel < int(panels.size()) && panels[size_t(panel)]) {
        panels[size_t(panel)]->visible = true;
    }
    _activePanel = panel;
    SetNavButtons();
}

void Menu_Gruplar::SetNavButtons() {
    // While the screen is hidden the bar may be in use by another one, so it is left alone; OnShow
    // sets the buttons later.
    if (!isVisible()) return;
    const char* back = _activePanel == kGroup ? "exit" : "back";
    // A finished cup has no match left: its next goes on to the season end, as the hub says.
    const bool noMatch = League::eliminated || CurrentCareerState() == CareerState::seasonOver;
    NavBar::SetButtons(League::eliminated ? NavButton::back : NavButton::backNext, back,
                       noMatch ? "next" : "next match");
}

void Menu_Gruplar::LoadGroupStandign(const GroupManager& group, GridController& grid) {
    DataTable table;
    for (const DataMatchStatsPtr& stats : group.stats) {
        DataRow& row = table.NewRow();
        // The id and the position are not just for display: StandingRowAdded reads them back to
        // find the user's row and the leading places.
        row["t_id"] = stats->takim_id;
        row["num"] = stats->num;
        if (stats->team) {
            row["logo"] = stats->team->logo();
            row["ad"] = stats->team->ad;
        }
        row["o"] = stats->o;
        row["g"] = stats->g;
        row["b"] = stats->b;
        row["m"] = stats->m;
        row["a"] = stats->a;
        row["y"] = stats->y;
        row["av"] = league_rows::GoalDifferenceText(stats->av);
        row["p"] = stats->p;
    }
    grid.SetColumnText(GroupTitle(group));
    grid.BindTable(&table);
}

void Menu_Gruplar::StandingRowAdded(const GridController& grid, GridRow& row) {
    // The marker stays on for positions 1 and 2 and goes off from 3 down.
    if (Control* status = row["status"]) status->visible = row.intValue("num") <= 2;
    const bool user = User.team && league_rows::TeamIdOf(row, "t_id") == User.team->id;
    std::string name = row.value("ad");
    if (user) {
        name += " *";
        // The address comparison limits the elimination note to the single group's table; in the
        // overview of all groups the user gets just the star.
        if (&grid == grid_standing && UserOutOfGroups()) {
            name += " (Eleminated)";
            if (Control* ad = row["ad"]) ad->color = kOut;
        }
    }
    SetFittedText(row["ad"], name, 16, 12);
}

void Menu_Gruplar::LoadMatches(int week, const GroupManager& group, GridController& grid) {
    DataTable table;
    for (const DataMatchPtr& match : group.GetWeekMatches(week)) {
        league_rows::AddMatchRow(table, *match, league_rows::Names::shortNames, kUnplayed);
    }
    grid.BindTable(&table);
    // A completed group has its next week put one past the last, so none of its weeks matches it.
    // With 6 weeks and week 3 next, week 2 has a grey marker, week 3 is highlighted and week 4 has
    // no marker. Once completed, next is 7 and all six have grey markers.
    const int next = group.isCompleted() ? group.weekCount() + 1 : group.nextWeek();
    const glm::vec4& color = week == next ? kWeekToPlay : kWeekOther;
    grid.SetTitleColor(color);
    if (Control* status = grid.control() ? grid.control()->Find("status") : nullptr) {
        status->visible = next >= week;
        status->color = color;
    }
}

void Menu_Gruplar::LoadGroupMatches(const GroupManager& group) {
    // Hiding all grids first keeps weeks of a longer group from staying on screen when a shorter
    // one is opened. Weeks count from 1 and grids from 0, so week 1 goes to grid 0.
    for (GridController* grid : grid_weeks) SetVisible(grid, false);
    for (int w = 1; w <= group.weekCount() && w <= int(grid_weeks.size()); ++w) {
        GridController* grid = grid_weeks[size_t(w - 1)];
        if (!grid) continue;
        LoadMatches(w, group, *grid);
        grid->SetColumnText("Week " + std::to_string(w));
        SetVisible(grid, true);
    }
}

void Menu_Gruplar::LoadWeekMatches(int week) {
    // The week arrows step from this value, so it is stored for the first load as well as for
    // later ones.
    _selWeek = week;
    if (Control* title = GetControl("title week"))
        SetTextChild(title, "Week " + std::to_string(week));
    for (GridController* grid : grid_matches) SetVisible(grid, false);
    for (size_t g = 0; g < _groups.size() && g < grid_matches.size(); ++g) {
        GridController* grid = grid_matches[g];
        if (!grid) continue;
        LoadMatches(week, *_groups[g], *grid);
        grid->SetColumnText(GroupTitle(*_groups[g]));
        SetVisible(grid, true);
    }
    // Called on every week change because the set of visible grids was just rebuilt; a small
    // number of groups is centred.
    _weekPlaces.Arrange(grid_matches, _groups.size(), _groups.size() <= kCentredGroups);
}

// Handles the tables and the week matches together, whichever of the two panels is open. It shows
// and places grids but loads no rows, relying on what OnShow and the week arrows have bound.
void Menu_Gruplar::ShowGroups() {
    for (auto* list : {&grid_groups, &grid_matches}) {
        for (size_t g = 0; g < list->size(); ++g) {
            GridController* grid = (*list)[g];
            if (!grid || !grid->control()) continue;
            const bool shown = g < _groups.size();
            grid->control()->visible = shown;
            if (shown) JQ::Scale(grid->control(), 0.5f, 1, kGroupsScaleSpeed);
        }
    }
    const bool centre = _groups.size() <= kCentredGroups;
    _tablePlaces.Arrange(grid_groups, _groups.size(), centre);
    _weekPlaces.Arrange(grid_matches, _groups.size(), centre);
}

void Menu_Gruplar::BackGroup_Click() {
    // The group arrows stop at both ends and do not wrap round.
    if (_selGroup > 0) ShowGroup(_selGroup - 1);
}

void Menu_Gruplar::NextGroup_Click() {
    if (_selGroup + 1 < int(_groups.size())) ShowGroup(_selGroup + 1);
}

void Menu_Gruplar::BackWeek_Click() {
    if (_selWeek > 1) LoadWeekMatches(_selWeek - 1);
}

void Menu_Gruplar::NextWeek_Click() {
    // The user's group sets the last week for all groups on the panel. Without one there is
    // nothing to page through.
    if (_myGroup && _selWeek < _myGroup->weekCount()) LoadWeekMatches(_selWeek + 1);
}

void Menu_Gruplar::AllGroups_Click() {
    ShowPanel(kAllTables);
    ShowGroups();
}

void Menu_Gruplar::AllMatches_Click() {
    ShowPanel(kAllWeeks);
    ShowGroups();
}

void Menu_Gruplar::OnBackClick() {
    // Back leaves for the tournament's home from the group panel alone. From the other two it
    // returns to the group panel and selects the user's group, even if another was open before.
    if (_activePanel == kGroup) {
        Menu_Turnuva::ShowHome();
        return;
    }
    ShowPanel(kGroup);
    const auto mine = std::find(_groups.begin(), _groups.end(), _myGroup);
    ShowGroup(int(mine - _groups.begin()));
}
