#include "ui/screens/menu_takim_sec.h"

#include <string>

#include "engine/log.h"
#include "ui/framework/control_values.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/screens/menu_yeni_org.h"

Menu_TakimSec* Menu_TakimSec::current = nullptr;

namespace {

constexpr int kLeftStars = 1;

void FillRow(DataRow& row, DataTeam& team) {
    row["ad"] = team.ad;
    row["logo"] = team.logo();
    row["guc"] = Menu::GetStarIcon(kLeftStars, team.guc);
}

}  // namespace

Menu_TakimSec::Menu_TakimSec() : _list(kSelectColor, FillRow) {}

void Menu_TakimSec::OnAwake() {
    current = this;
    Close();
}

void Menu_TakimSec::OnStart() {
    _list.Attach(grid);
    _list.SelectionChanged = [this] { ShowChoice(); };
    if (!btn_n) btn_n = GetControl("btn_n");
    if (!btn_b) btn_b = GetControl("btn_b");
    AddClick(btn_n, [this](const engine::gui::PointerEvent&) { _list.NextPage(); });
    AddClick(btn_b, [this](const engine::gui::PointerEvent&) { _list.BackPage(); });
}

void Menu_TakimSec::OnShow() {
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
    ShowChoice();
}

// The picked club on the card beside the list, or the hint to pick one.
void Menu_TakimSec::ShowChoice() {
    const DataTeamPtr& team = _list.selected();
    if (Control* chosen = GetControl("chosen")) chosen->visible = team != nullptr;
    if (Control* hint = GetControl("hint")) hint->visible = team == nullptr;
    if (!team) return;
    SetControlImage(GetControl("my_logo"), team->logo());
    SetControlText(GetControl("my_ad"), team->ad);
    SetControlImage(GetControl("my_guc"), Menu::GetStarIcon(kLeftStars, team->guc));
}

void Menu_TakimSec::OnNextClick() {
    if (!_list.selected()) {
        NavBar::SetTitle("Select Your Club", nullptr);
        return;
    }
    if (Menu_YeniOrg::current) Menu_YeniOrg::current->mTeam = _list.selected();
    BaseGUIMenu* start = Find("Menu_LigBaslat");
    if (!start) {
        engine::log::Warning("club choice: no league start screen");
        return;
    }
    Menu::Show(start, 0);
}

void Menu_TakimSec::OnBackClick() {
    if (Menu_YeniOrg::current) Menu::Show(Menu_YeniOrg::current, 0);
}

void Menu_TakimSec::OnDestroy() {
    if (current == this) current = nullptr;
}
