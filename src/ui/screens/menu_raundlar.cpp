/*
 * Shows the knockout rounds of the running cup: a row of round buttons above either two grids, one
 * for each leg, or the single match of the final. OnAwake ties each button to a Phase through its
 * data, and the later steps read the phase back from there. OnShow picks the buttons that apply,
 * places them and opens one round, and Btn_Click changes rounds; both end in LoadMatches. That
 * method records _shownPhase before binding rows, because NewRowAdded needs it to find the tie a
 * row belongs to. ShowOrgPanel and Org_Click handle the separate offer to enter the cup itself
 * after the play-offs.
 */
#include "ui/screens/menu_raundlar.h"

#include <string>
#include <vector>

#include "competition/league.h"
#include "data/org.h"
#include "data/squads.h"
#include "engine/gui/layout_loader.h"
#include "engine/log.h"
#include "ui/framework/control_values.h"
#include "ui/framework/dialog.h"
#include "ui/framework/game_gui.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/jq.h"
#include "ui/framework/menu.h"
#include "ui/framework/text_case.h"
#include "ui/screens/cup_entry.h"
#include "ui/screens/league_rows.h"
#include "ui/screens/menu_gruplar.h"
#include "ui/screens/menu_turnuva.h"
#include "ui/screens/menu_turnuva_baslat.h"

Menu_Raundlar* Menu_Raundlar::current = nullptr;

namespace {

using engine::gui::Control;

const glm::vec4 kIdle = glm::vec4(90, 90, 90, 255) / 255.0f;
const glm::vec4 kSelected = glm::vec4(35, 145, 245, 255) / 255.0f;
const glm::vec4 kLegToPlay = glm::vec4(15, 190, 165, 255) / 255.0f;
const glm::vec4 kLegOther = glm::vec4(120, 120, 120, 255) / 255.0f;
const glm::vec4 kOut{1, 0, 0, 1};
// Stands in for the score of a match not yet played, in the leg grids and in the final alike.
constexpr const char* kUnplayed = "V";
// Room for a leg grid's title above its rows.
constexpr float kLegHeader = 52;

// The play-off phases have buttons of their own; OnShow shows either those or the knockout rounds,
// not both.
bool InPlayoffs() {
    return League::phase == Phase::playoff1 || League::phase == Phase::playoff2;
}

// The pointer form of any_cast gives null instead of throwing, so a missing button or one without
// a Phase in its data yields Phase::none.
Phase PhaseOf(const Control* button) {
    const auto* phase = button ? std::any_cast<Phase>(&button->data) : nullptr;
    return phase ? *phase : Phase::none;
}

void SetColor(Control* control, const glm::vec4& color) {
    if (control) control->color = color;
}

// Accepts null because Btn_Click passes _lastBtn, which is null when no round has been opened.
void Deselect(Control* button) {
    if (!button) return;
    if (Control* line = button->Find("line")) line->visible = false;
    SetColor(button->Find("text"), kIdle);
}

}  // namespace

void Menu_Raundlar::OnAwake() {
    current = this;
    auto named = [this](Control*& field, const char* name) {
        if (!field) field = GetControl(name);
    };
    named(panelButtons, "panelButtons");
    named(panelOrg, "panelOrg");
    named(finalMatch, "finalMatch");
    // Button i belongs to kPhases[i], so the names btn0, btn1 and on have to follow the order of
    // that array.
    for (size_t i = 0; i < buttons.size(); ++i) {
        named(buttons[i], ("btn" + std::to_string(i)).c_str());
        if (buttons[i]) buttons[i]->data = kPhases[i];
    }
    Close();
}

void Menu_Raundlar::OnDestroy() {
    // Leaves the pointer alone when another instance has already replaced this one.
    if (current == this) current = nullptr;
}

// Both leg grids share one row template and one callback, so a row looks the same in either leg.
void Menu_Raundlar::OnStart() {
    std::shared_ptr<Control> row = engine::gui::LoadLayout("ui/fixture_row");
    for (GridController* grid : {matches1, matches2}) {
        if (!grid) continue;
        grid->rowTemplate = row;
        grid->rowMargin = 4;
        grid->NewRowAdded = [this](GridController&, GridRow& r) { NewRowAdded(r); };
    }
    for (Control* button : buttons) {
        // One handler serves the whole row of buttons; the sender tells which round was chosen.
        AddClick(button, [this](const engine::gui::PointerEvent& e) { Btn_Click(e.sender); });
    }
    if (panelOrg) {
        AddClick(panelOrg->Find("org"), [this](const engine::gui::PointerEvent&) { Org_Click(); });
    }
}

void Menu_Raundlar::OnShow() {
    // Forgets the round of the last showing, so its button does not count as already open and
    // selectedPhase() gives none if no round opens now.
    _lastBtn = nullptr;
    if (Control* out = GetControl("eleminated")) out->visible = League::eliminated;
    const bool playoffs = InPlayoffs();
    const bool noRoundOf16 = League::IsOrg(Org::americaCup);
    std::vector<Control*> shown;
    for (size_t i = 0; i < buttons.size(); ++i) {
        Control* button = buttons[i];
        if (!button) continue;
        Deselect(button);
        const Phase phase = kPhases[i];
        const bool isPlayoff = phase == Phase::playoff1 || phase == Phase::playoff2;
        // During the play-offs only their two buttons show. Otherwise the knockout rounds do, less
        // the round of 16 in the americaCup, which goes without one.
        button->visible =
            playoffs ? isPlayoff : !isPlayoff && !(phase == Phase::roundOf16 && noRoundOf16);
        if (button->visible) shown.push_back(button);
    }
    // Places the visible buttons from the left without holes for the hidden ones. After the loop x
    // has one gap too many, which the panel's width leaves out: three buttons 100 wide end at 300
    // plus three gaps, and the panel takes 300 plus two.
    float x = 0;
    for (Control* button : shown) {
        button->location.x = x;
        x += button->size.x + kButtonGap;
    }
    if (panelButtons && !shown.empty())
        ResizeControl(panelButtons, {x - kButtonGap, panelButtons->size.y});
    // The current round opens; before the knockouts, the first of them.
    Control* open = nullptr;
    // An exact match replaces an earlier pick, while a later round is taken only if nothing has
    // been picked yet. This rests on the Phase values rising in playing order.
    for (Control* button : shown) {
        if (PhaseOf(button) == League::phase || (!open && PhaseOf(button) > League::phase)) {
            open = button;
        }
    }
    // Reached when the shown rounds all lie before the current phase.
    if (!open && !shown.empty()) open = shown.front();
    // Opened here and not through Btn_Click, which refuses rounds later than League::phase; before
    // the knockouts the round to open is such a one.
    if (open) {
        const Phase phase = PhaseOf(open);
        Control* line = open->Find("line");
        if (line) line->visible = true;
        SetColor(open->Find("text"), kSelected);
        _lastBtn = open;
        LoadMatches(phase);
    }
}

Phase Menu_Raundlar::selectedPhase() const {
    return _lastBtn ? PhaseOf(_lastBtn) : Phase::none;
}

// Ignores the round already open and rounds the cup has not reached.
void Menu_Raundlar::Btn_Click(Control* button) {
    if (!button || button == _lastBtn || PhaseOf(button) > League::phase) return;
    Deselect(_lastBtn);
    if (Control* line = button->Find("line")) line->visible = true;
    SetColor(button->Find("text"), kSelected);
    _lastBtn = button;
    LoadMatches(PhaseOf(button));
}

// Fills the view for one round. The final uses its own panel with the first match found; other
// rounds are split by the match's week, 1 for the first leg and 2 for the second.
void Menu_Raundlar::LoadMatches(Phase phase) {
    // Has to be set before the grids are bound, since NewRowAdded looks up ties by it.
    _shownPhase = phase;
    const bool isFinal = phase == Phase::final;
    if (finalMatch) finalMatch->visible = isFinal;
    for (GridController* grid : {matches1, matches2}) {
        if (grid && grid->control()) grid->control()->visible = !isFinal;
    }
    const std::vector<DataMatchPtr> matches = League::GetGroupMatches(phase);
    if (isFinal) {
        const DataMatchPtr match = matches.empty() ? nullptr : matches.front();
        if (!finalMatch) return;
        // A final that has no match yet hides the panel that was switched on above.
        finalMatch->visible = match != nullptr;
        if (!match) return;
        SetFittedText(finalMatch->Find("ad1"), match->team1 ? UpperText(match->team1->ad) : "", 24,
                      18);
        SetFittedText(finalMatch->Find("ad2"), match->team2 ? UpperText(match->team2->ad) : "", 24,
                      18);
        if (match->team1) SetControlImage(finalMatch->Find("logo1"), match->team1->logo());
        if (match->team2) SetControlImage(finalMatch->Find("logo2"), match->team2->logo());
        SetControlText(finalMatch->Find("skor"), match->Score(kUnplayed));
        return;
    }
    if (!matches1 || !matches2) return;
    DataTable legs[2];
    for (const DataMatchPtr& match : matches) {
        // Also guards the array below, which has places for weeks 1 and 2 only.
        if (match->hafta < 1 || match->hafta > 2) continue;
        DataRow& row = league_rows::AddMatchRow(legs[match->hafta - 1], *match,
                                                league_rows::Names::full, kUnplayed);
        // Set after AddMatchRow so the upper case names are the ones that stay; a side without a
        // team gets an empty name.
        row["ad1"] = UpperText(match->team1 ? match->team1->ad : "");
        row["ad2"] = UpperText(match->team2 ? match->team2->ad : "");
    }
    matches1->BindTable(&legs[0]);
    matches2->BindTable(&legs[1]);
    // The leg whose number equals nextWeek gets the highlight colour; if neither does, both turn
    // grey.
    const int nextWeek = League::GetNextWeek(phase);
    ColorLeg(*matches1, 1, nextWeek);
    ColorLeg(*matches2, 2, nextWeek);
    const auto plural = [](const GridController& grid, int leg) {
        const char* word = grid.rows().size() > 1 ? "Matches - " : "Match - ";
        return word + std::to_string(leg);
    };
    Control* first = matches1->control();
    Control* second = matches2->control();
    // Looks at the bound rows, so it has to follow BindTable. A round with no second leg hides
    // that grid, centres the first and drops the leg number from its title.
    if (!matches2->rows().empty()) {
        if (second) second->visible = true;
        if (first) first->centerHorizontal = false;
        matches1->SetColumnText(plural(*matches1, 1));
        matches2->SetColumnText(plural(*matches2, 2));
    } else {
        if (second) second->visible = false;
        if (first) first->centerHorizontal = true;
        matches1->SetColumnText("Matches");
    }
    for (GridController* grid : {matches1, matches2}) {
        Control* control = grid->control();
        if (!control) continue;
        const float rows = float(grid->rows().size());
        // Makes the grid just as tall as its rows and title: with a row height of 40 and the
        // margin of 4, eight rows take 8 * 44 + 52 = 404.
        const float height = rows * (grid->rowHeight() + float(grid->rowMargin)) + kLegHeader;
        ResizeControl(control, {control->size.x, height});
        grid->ResizeControls();
    }
}

void Menu_Raundlar::ColorLeg(GridController& grid, int leg, int nextWeek) {
    const glm::vec4& color = leg == nextWeek ? kLegToPlay : kLegOther;
    grid.SetTitleColor(color);
    if (Control* control = grid.control()) SetColor(control->Find("status"), color);
}

void Menu_Raundlar::NewRowAdded(GridRow& row) {
    league_rows::MarkUserSide(row);
    // Long club names take two smaller lines rather than run off the row.
    for (const char* key : {"ad1", "ad2"}) SetFittedText(row[key], row.value(key), 16, 12);
    const int first = league_rows::TeamIdOf(row, "t1_id");
    // The tie is found by the row's first team, which works for both legs because the two sides
    // meet in the same group.
    GroupManagerPtr tie = League::GetGroup(_shownPhase, first);
    // Until the tie is decided both names keep their colour.
    if (!tie || !tie->isCompleted() || tie->stats.empty()) return;
    // The winner heads the tie's table. It is compared with this row's own first team, because the
    // sides can change places between legs: if 7 beats 9, the row 7-9 turns ad2 red and the row
    // 9-7 turns ad1 red.
    const int winner = tie->stats.front()->takim_id;
    const char* loser = winner == first ? "ad2" : "ad1";
    SetColor(row[loser], kOut);
}

// Fills the offer with the cup now being played and slides it up from the bottom edge of its
// parent, or from 720 if it has none.
void Menu_Raundlar::ShowOrgPanel() {
    if (!panelOrg) return;
    if (League::org) {
        if (Control* org = panelOrg->Find("org")) {
            SetControlImage(org->Find("logo"), League::org->logo());
            SetTextChild(org, League::org->ad);
        }
    }
    panelOrg->visible = true;
    const float below = panelOrg->parent() ? panelOrg->parent()->size.y : 720;
    const glm::vec2 screen = game_gui::stage().virtualSize();
    // A screen taller than wide has its own landing height; a square one counts as landscape.
    const float landing = screen.y > screen.x ? kPortraitOfferY : kOfferY;
    JQ::Move(panelOrg, {panelOrg->location.x, below}, {panelOrg->location.x, landing}, kOfferSpeed,
             nullptr, true);
}

void Menu_Raundlar::HideOrgPanel() {
    if (!panelOrg) return;
    // A slide still running would otherwise go on with the hidden panel.
    JQ::CancelAction(panelOrg, "move");
    panelOrg->visible = false;
}

void Menu_Raundlar::Org_Click() {
    HideOrgPanel();
    // The start screen, the cup and the user's team are all needed below, as each is dereferenced
    // or passed on.
    if (!Menu_TurnuvaBaslat::current || !League::org || !User.team) return;
    // The play-off XP carries over, the cup is its own parent (so it is saved as its "_2"
    // career), and the beaten opponents take no part.
    Menu_TurnuvaBaslat::current->StartTournament(League::score, League::org, League::org,
                                                 User.team->id, CupEntry::PlayoffOpponents());
}
