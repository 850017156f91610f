/*
 * Shows the league table, the fixtures and the offer of a continental cup, all read from
 * League::group() at the moment they are drawn. OnStart gives each grid its row template and row
 * callback, then OnShow picks the starting weeks and table view and draws through the same
 * handlers the buttons use. A loader fills a DataTable and binds it to a grid, and the row
 * callbacks then colour and decorate the rows. Paging lives in _showGrid, _week and _week2, and
 * which fixture grid is visible decides whether back and next move _week or _week2. The cup offer
 * stands apart: UpdateOrgPanelState shows or hides it, and Org_Click hands the chosen cup to the
 * tournament start screen.
 */
#include "ui/screens/menu_puan_durumu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "competition/competition_setup.h"
#include "competition/game_data.h"
#include "competition/league.h"
#include "context/game_context.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "data/org.h"
#include "data/squads.h"
#include "engine/gui/layout_loader.h"
#include "engine/log.h"
#include "ui/framework/control_values.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/jq.h"
#include "ui/framework/menu.h"
#include "ui/framework/text_case.h"
#include "ui/screens/league_rows.h"
#include "ui/screens/menu_turnuva_baslat.h"

Menu_PuanDurumu* Menu_PuanDurumu::current = nullptr;

namespace {

using engine::gui::Control;

const glm::vec4 kSelectedFixtures{133 / 255.0f, 36 / 255.0f, 144 / 255.0f, 1};
const glm::vec4 kOtherFixtures{0, 0, 0, 1};
const glm::vec4 kUnplayedBlock{1, 1, 1, 1};

// The user's rank in the table, or 0 when there is no group, no team or no row for the team.
// OnShow treats 0 like a top ten rank.
int UserPosition() {
    GroupManagerPtr group = League::group();
    DataMatchStatsPtr row = group && User.team ? group->GetTeamStats(User.team->id) : nullptr;
    return row ? row->num : 0;
}

// Without a group the season counts as unfinished, so neither the cup icon nor the cup offer
// appears.
bool SeasonCompleted() {
    GroupManagerPtr group = League::group();
    return group && group->isCompleted();
}

void SetColor(Control* control, const glm::vec4& color) {
    if (control) control->color = color;
}

// A rows' "block" goes white while its match is to be played.
void MarkUnplayed(GridRow& row) {
    // The "-" has to be the same text both fixture loaders pass to AddMatchRow for a match without
    // a score.
    if (row.value("skor") == "-") SetColor(row["block"], kUnplayedBlock);
}

}  // namespace

void Menu_PuanDurumu::OnAwake() {
    current = this;
    auto named = [this](Control*& field, const char* name) {
        if (!field) field = GetControl(name);
    };
    named(panelOrg, "panelOrg");
    named(btn_up, "btn_up");
    named(btn_down, "btn_down");
    named(btn_allFixture, "btn_allFixture");
    named(btn_teamFixture, "btn_teamFixture");
    Close();
}

void Menu_PuanDurumu::OnDestroy() {
    // Another instance may have taken over the pointer in its own OnAwake; only the one still
    // registered clears it.
    if (current == this) current = nullptr;
}

// Templates and callbacks have to be in place before OnShow, which binds the first tables. Both
// standings grids share one loaded template.
void Menu_PuanDurumu::OnStart() {
    std::shared_ptr<Control> standingRow = engine::gui::LoadLayout("ui/standing_row");
    for (GridController* grid : {grid_standing1, grid_standing2}) {
        if (!grid) continue;
        grid->rowTemplate = standingRow;
        grid->rowMargin = 4;
        grid->NewRowAdded = [this](GridController&, GridRow& row) { StandingRowAdded(row); };
    }
    if (grid_allFixture) {
        grid_allFixture->rowTemplate = engine::gui::LoadLayout("ui/fixture_row");
        grid_allFixture->rowMargin = 4;
        grid_allFixture->NewRowAdded = [this](GridController&, GridRow& row) {
            AllFixtureRowAdded(row);
        };
    }
    if (grid_teamFixture) {
        grid_teamFixture->rowTemplate = engine::gui::LoadLayout("ui/team_fixture_row");
        grid_teamFixture->rowMargin = 4;
        grid_teamFixture->NewRowAdded = [this](GridController&, GridRow& row) {
            TeamFixtureRowAdded(row);
        };
    }
    using engine::gui::PointerEvent;
    // Both arrows run the same handler, because the view to show next is kept in _showGrid and not
    // in the button.
    for (Control* toggle : {btn_up, btn_down}) {
        AddClick(toggle, [this](const PointerEvent&) { Standing_Click(); });
    }
    AddClick(btn_allFixture, [this](const PointerEvent&) { Btn_AllFixtureClick(); });
    AddClick(btn_teamFixture, [this](const PointerEvent&) { Btn_TeamFixtureClick(); });
    AddClick("btn back", [this](const PointerEvent&) { BackWeek_Click(); });
    AddClick("btn next", [this](const PointerEvent&) { NextWeek_Click(); });
    // The pairing of org1 with CL and org2 with EL is repeated in UpdateOrgPanelState and must
    // stay the same in both.
    AddClick("org1", [this](const PointerEvent&) { Org_Click(Org::CL); });
    AddClick("org2", [this](const PointerEvent&) { Org_Click(Org::EL); });
}

void Menu_PuanDurumu::OnShow() {
    GroupManagerPtr group = League::group();
    if (!group) return;
    // Each showing starts afresh: the full list at the league's current week, the team's list at
    // week 1.
    _week = group->week();
    _week2 = 1;
    // The first view always holds the user's row.
    _showGrid = UserPosition() >= 11 ? 2 : 1;
    // Draws the view just put in _showGrid and then flips it. A user in 14th place sets 2, sees
    // ranks 11 and down, and leaves _showGrid at 1 for the next click.
    Standing_Click();
    Btn_AllFixtureClick();
}

// Draws the view named by _showGrid, then stores the other one, so _showGrid holds the next view
// and not the one on screen. Code that asks showGrid() has to allow for that.
void Menu_PuanDurumu::Standing_Click() {
    GroupManagerPtr group = League::group();
    if (!group || !grid_standing1 || !grid_standing2) return;
    const int n = group->teamCount();
    const bool topTen = _showGrid == 1;
    if (topTen) {
        LoadStandign(*grid_standing1, 1, 10);
        // The last three ranks, both ends included: with 20 teams these are 18, 19 and 20.
        LoadStandign(*grid_standing2, n - 2, n);
    } else {
        // This view leaves out ranks 4 to 10, which the other view shows.
        LoadStandign(*grid_standing1, 1, 3);
        LoadStandign(*grid_standing2, 11, n);
    }
    if (Control* lower = grid_standing2->control()) {
        // The lower grid moves with the length of the upper one, which holds up to ten rows in one
        // view and up to three in the other.
        lower->location = {0, topTen ? kLastRowsY : kLowerTableY};
    }
    _showGrid = topTen ? 2 : 1;
    // The button shows the way to the part of the table that is left out.
    if (btn_down) btn_down->visible = topTen;
    if (btn_up) btn_up->visible = !topTen;
}

// Binds the ranks startNum to endNum, counted from 1 with both ends included. The range is cut to
// the rows that exist, so a start below 1 or an end past the table does no harm, and without a
// group the bound table is empty.
void Menu_PuanDurumu::LoadStandign(GridController& grid, int startNum, int endNum) {
    DataTable table;
    GroupManagerPtr group = League::group();
    const int last = group ? std::min(endNum, int(group->stats.size())) : 0;
    for (int num = std::max(startNum, 1); num <= last; ++num) {
        // The rank shown is the place in group->stats, so that list has to be in table order
        // already. Rank 1 is index 0.
        const DataMatchStats& stats = *group->stats[size_t(num - 1)];
        DataRow& row = table.NewRow();
        row["t_id"] = stats.takim_id;
        row["num"] = num;
        // A row whose team is not there still gets its numbers, but no logo or name.
        if (stats.team) {
            row["logo"] = stats.team->logo();
            row["ad"] = UpperText(stats.team->ad);
        }
        row["o"] = stats.o;
        row["g"] = stats.g;
        row["b"] = stats.b;
        row["m"] = stats.m;
        row["a"] = stats.a;
        row["y"] = stats.y;
        row["av"] = league_rows::GoalDifferenceText(stats.av);
        row["p"] = stats.p;
        row["status"] = stats.up == PtsUp::up     ? iconUp
                        : stats.up == PtsUp::down ? iconDown
                                                  : iconFix;
    }
    grid.BindTable(&table);
}

// Runs for a row of either standings grid and works from the values LoadStandign stored, so the
// keys used here must match the ones written there.
void Menu_PuanDurumu::StandingRowAdded(GridRow& row) {
    const bool completed = SeasonCompleted();
    const int num = row.intValue("num");
    if (User.team && league_rows::TeamIdOf(row, "t_id") == User.team->id) {
        SetControlText(row["ad"], row.value("ad") + " *");
        // Red from rank 11 down, yellow for 1 to 10, the same border that divides the two views.
        const glm::vec4& mark = num > 10 ? league_rows::kRed : league_rows::kYellow;
        SetColor(row["ad"], mark);
        SetColor(row["num"], mark);
    }
    SetFittedText(row["ad"], row.value("ad"), 18, 14);
    // Movement is news only while the season runs and something has been played since opening.
    if (Control* status = row["status"]) {
        status->visible = GameContext::gameCount > 0 && !completed;
    }
    if (Control* cup = row["cup"]) {
        // The cup goes to the leader only once the season is finished; until then first place is
        // provisional.
        cup->visible = completed && num == 1;
        SetControlImage(cup, iconCup);
    }
    if (Control* lig = row["lig"]) {
        // The limits are exclusive, so a limit of 5 would cover ranks 1 to 4. CL is tested first,
        // and EL takes the ranks from limitCL up to the one before limitEL.
        engine::TextureRef zone = num < ContinentalEntry::limitCL   ? iconCL
                                  : num < ContinentalEntry::limitEL ? iconEL
                                                                    : nullptr;
        // Visibility is set before the icon is moved away, since zone can no longer be relied on
        // afterwards.
        lig->visible = zone != nullptr;
        SetControlImage(lig, std::move(zone));
    }
}

// The grid's own visibility is the only record of which fixture list is open; the back and next
// buttons depend on it.
bool Menu_PuanDurumu::teamFixturesShown() const {
    return grid_teamFixture && grid_teamFixture->control() && grid_teamFixture->control()->visible;
}

void Menu_PuanDurumu::Btn_AllFixtureClick() {
    SetColor(btn_allFixture, kSelectedFixtures);
    SetColor(btn_teamFixture, kOtherFixtures);
    if (grid_allFixture && grid_allFixture->control()) grid_allFixture->control()->visible = true;
    if (grid_teamFixture && grid_teamFixture->control()) {
        grid_teamFixture->control()->visible = false;
    }
    // Each list keeps its own week, so switching to the other and back returns to the same page.
    LoadAllMatches(_week);
}

void Menu_PuanDurumu::Btn_TeamFixtureClick() {
    SetColor(btn_teamFixture, kSelectedFixtures);
    SetColor(btn_allFixture, kOtherFixtures);
    if (grid_teamFixture && grid_teamFixture->control()) {
        grid_teamFixture->control()->visible = true;
    }
    if (grid_allFixture && grid_allFixture->control()) grid_allFixture->control()->visible = false;
    LoadTeamMatches(_week2);
}

void Menu_PuanDurumu::LoadAllMatches(int week) {
    GroupManagerPtr group = League::group();
    if (!grid_allFixture || !group) return;
    DataTable table;
    for (const DataMatchPtr& match : group->GetWeekMatches(week)) {
        league_rows::AddMatchRow(table, *match, league_rows::Names::shortNames, "-");
    }
    grid_allFixture->SetColumnText("WEEK " + std::to_string(week));
    grid_allFixture->BindTable(&table);
}

// Shows the user's matches in the kTeamPageWeeks weeks from startWeek on. The end is exclusive: a
// start of 1 gives weeks 1 to 10, and a start of 10 gives 10 to 19.
void Menu_PuanDurumu::LoadTeamMatches(int startWeek) {
    GroupManagerPtr group = League::group();
    if (!grid_teamFixture || !group || !User.team) return;
    DataTable table;
    for (const DataMatchPtr& match : group->GetTeamMatches(MatchFindType::all, User.team->id)) {
        if (match->hafta < startWeek || match->hafta >= startWeek + kTeamPageWeeks) continue;
        DataRow& row = league_rows::AddMatchRow(table, *match, league_rows::Names::shortNames, "-");
        row["hafta"] = "WEEK  " + std::to_string(match->hafta);
    }
    grid_teamFixture->SetColumnText(UpperText(User.team->ad));
    grid_teamFixture->BindTable(&table);
}

void Menu_PuanDurumu::AllFixtureRowAdded(GridRow& row) {
    if (league_rows::MarkUserSide(row)) league_rows::TintTexts(row, league_rows::kRed);
    MarkUnplayed(row);
}

// Each row here is a match of the user's team, so tinting whole rows as in the full list would set
// none of them apart.
void Menu_PuanDurumu::TeamFixtureRowAdded(GridRow& row) {
    league_rows::MarkUserSide(row);
    MarkUnplayed(row);
}

void Menu_PuanDurumu::BackWeek_Click() {
    if (teamFixturesShown()) {
        // One week less than a page, so the first week of the old page is the last of the new one:
        // from 10 back to 1. A start of 5 would give -4 and is held at 1.
        _week2 = std::max(_week2 - (kTeamPageWeeks - 1), 1);
        LoadTeamMatches(_week2);
    } else {
        _week = std::max(_week - 1, 1);
        LoadAllMatches(_week);
    }
}

// Moves the open list forward without passing the season's end. With 34 weeks the team pages start
// at 1, 10, 19 and then 25 instead of 28, so the last page still holds ten weeks, 25 to 34. The
// full list stops at the last week.
void Menu_PuanDurumu::NextWeek_Click() {
    GroupManagerPtr group = League::group();
    if (!group) return;
    const int weekCount = group->weekCount();
    if (teamFixturesShown()) {
        // A season of fewer than ten weeks takes the start below 1; the page still holds them all.
        _week2 = std::min(_week2 + (kTeamPageWeeks - 1), weekCount - (kTeamPageWeeks - 1));
        LoadTeamMatches(_week2);
    } else {
        _week = std::min(_week + 1, weekCount);
        LoadAllMatches(_week);
    }
}

// Offers the cups that ContinentalEntry::Choices returns for the user's rank and for whether the
// saved file exists. Before the season is finished the list is empty, which hides an offer still
// on screen.
void Menu_PuanDurumu::UpdateOrgPanelState() {
    if (!panelOrg) return;
    const bool cupFile = DataFile::Exists(GameData::FileName(0, League::orgId()));
    const std::vector<std::string> choices =
        SeasonCompleted() ? ContinentalEntry::Choices(UserPosition(), cupFile)
                          : std::vector<std::string>{};
    if (choices.empty()) {
        HideOrgPanel();
        return;
    }
    Control* org1 = panelOrg->Find("org1");
    Control* org2 = panelOrg->Find("org2");
    for (auto [button, code] : {std::pair{org1, Org::CL}, std::pair{org2, Org::EL}}) {
        if (!button) continue;
        button->visible = std::find(choices.begin(), choices.end(), code) != choices.end();
        if (DataOrgPtr cup = DataManager::CreateOrg(code)) {
            SetControlImage(button->Find("logo"), cup->logo());
            SetTextChild(button, cup->ad);
        }
    }
    // Alone, the second button is centred; beside a visible org1 it keeps its own place.
    if (org2) org2->centerHorizontal = !(org1 && org1->visible);
    panelOrg->visible = true;
    // In from below the panel's holder, which spans the screen's height.
    const float below = panelOrg->parent() ? panelOrg->parent()->size.y : 720;
    JQ::Move(panelOrg, {0, below}, {0, kOfferY}, kOfferSpeed, nullptr, true);
}

void Menu_PuanDurumu::HideOrgPanel() {
    if (!panelOrg) return;
    // Stops a slide that is still running before the panel is hidden, so it does not go on moving
    // out of sight.
    JQ::CancelAction(panelOrg, "move");
    panelOrg->visible = false;
}

void Menu_PuanDurumu::ShowFixturePanel(bool shown) {
    if (Control* fixtures = GetControl("fixtures")) fixtures->visible = shown;
}

// The tournament start screen shows the cup's field and draws it, from 0 XP with the league as
// its parent.
void Menu_PuanDurumu::Org_Click(const std::string& code) {
    DataOrgPtr cup = DataManager::CreateOrg(code);
    // Checked before the offer is hidden, so a click that cannot start the cup leaves the panel
    // open.
    if (!cup || !League::org || !User.team || !Menu_TurnuvaBaslat::current) {
        engine::log::Warning("standings: no cup " + code + " to enter");
        return;
    }
    HideOrgPanel();
    // The empty last argument is the list of teams kept out of the field; a cup entered from the
    // league bars nobody.
    Menu_TurnuvaBaslat::current->StartTournament(0, League::org, cup, User.team->id, {});
}
