/*
 * Lets the user pick a team from the candidates that Menu_YeniOrg holds. OnStart wires the picker
 * and the page buttons, and OnShow reloads the competition and the list, which drops an earlier
 * pick. A click on a row comes back through SelectionChanged and refreshes the card. Next ends in
 * the subclass's Chosen, but only with a team picked.
 */
#include "ui/screens/team_choice_screen.h"

#include <utility>
#include <vector>

#include "ui/framework/control_values.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/screens/menu_yeni_org.h"

namespace {

constexpr int kLeftStars = 1;

// The picker calls this for each team on the page, after it has set its own two keys.
void FillRow(DataRow& row, DataTeam& team) {
    row["ad"] = team.ad;
    row["logo"] = team.logo();
    row["guc"] = Menu::GetStarIcon(kLeftStars, team.guc);
}

}  // namespace

TeamChoiceScreen::TeamChoiceScreen(std::string askForChoice)
    : _askForChoice(std::move(askForChoice)), _list(kSelectColor, FillRow) {}

void TeamChoiceScreen::OnStart() {
    _list.Attach(grid);
    _list.SelectionChanged = [this] { ShowChoice(); };
    if (!btn_n) btn_n = GetControl("btn_n");
    if (!btn_b) btn_b = GetControl("btn_b");
    AddClick(btn_n, [this](const engine::gui::PointerEvent&) { _list.NextPage(); });
    AddClick(btn_b, [this](const engine::gui::PointerEvent&) { _list.BackPage(); });
}

void TeamChoiceScreen::OnShow() {
    // Without the competition screen the competition is null and the list empty; the screen still
    // shows, with its card texts left alone.
    const Menu_YeniOrg* setup = Menu_YeniOrg::current;
    _org = setup ? setup->mOrg : nullptr;
    _list.SetTeams(setup ? setup->mTeams : std::vector<DataTeamPtr>{});
    NavBar::Show(this, NavButton::backNext, "back", "next");
    if (_org) {
        NavBar::SetTitle(_org->ad, _org->flag());
        SetControlImage(GetControl("org_logo"), _org->logo());
        SetControlText(GetControl("org_ad"), _org->ad);
        SetControlImage(GetControl("org_flag"), _org->flag());
        SetControlText(GetControl("org_info"), std::to_string(_org->takim_say) + " TEAMS");
    }
    // Loading a list does not raise SelectionChanged, so the card is brought back to the hint
    // here.
    ShowChoice();
}

// The picked team on the card beside the list, or the hint to pick one.
void TeamChoiceScreen::ShowChoice() {
    const DataTeamPtr& team = _list.selected();
    if (Control* chosen = GetControl("chosen")) chosen->visible = team != nullptr;
    if (Control* hint = GetControl("hint")) hint->visible = team == nullptr;
    if (!team) return;
    SetControlImage(GetControl("my_logo"), team->logo());
    SetControlText(GetControl("my_ad"), team->ad);
    SetControlImage(GetControl("my_guc"), Menu::GetStarIcon(kLeftStars, team->guc));
}

void TeamChoiceScreen::OnNextClick() {
    if (!_list.selected()) {
        NavBar::SetTitle(_askForChoice, nullptr);
        return;
    }
    Chosen();
}
