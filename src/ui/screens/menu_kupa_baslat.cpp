#include "ui/screens/menu_kupa_baslat.h"

#include <optional>
#include <string>

#include "competition/competition_setup.h"
#include "engine/log.h"
#include "ui/framework/control_values.h"
#include "ui/framework/dialog.h"
#include "ui/framework/loading.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/screens/cup_entry.h"
#include "ui/screens/loading_error.h"
#include "ui/screens/menu_yeni_org.h"

Menu_KupaBaslat* Menu_KupaBaslat::current = nullptr;

namespace {

constexpr int kLeftStars = 1;
constexpr int kCupsTab = 1;

void FillRow(DataRow& row, DataTeam& team) {
    row["ad"] = team.ad;
    row["logo"] = team.logo();
    row["guc"] = Menu::GetStarIcon(kLeftStars, team.guc);
}

// The career that ran before the play-offs were drawn, until the new one is saved.
std::optional<CupEntry::RunningCareer> previous;

}  // namespace

Menu_KupaBaslat::Menu_KupaBaslat() : _list(kSelectColor, FillRow) {}

void Menu_KupaBaslat::OnAwake() {
    current = this;
    Close();
}

void Menu_KupaBaslat::OnStart() {
    _list.Attach(grid);
    _list.SelectionChanged = [this] { ShowChoice(); };
    if (!btn_n) btn_n = GetControl("btn_n");
    if (!btn_b) btn_b = GetControl("btn_b");
    AddClick(btn_n, [this](const engine::gui::PointerEvent&) { _list.NextPage(); });
    AddClick(btn_b, [this](const engine::gui::PointerEvent&) { _list.BackPage(); });
}

void Menu_KupaBaslat::OnShow() {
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

// The picked team on the card beside the list, or the hint to pick one.
void Menu_KupaBaslat::ShowChoice() {
    const DataTeamPtr& team = _list.selected();
    if (Control* chosen = GetControl("chosen")) chosen->visible = team != nullptr;
    if (Control* hint = GetControl("hint")) hint->visible = team == nullptr;
    if (!team) return;
    SetControlImage(GetControl("my_logo"), team->logo());
    SetControlText(GetControl("my_ad"), team->ad);
    SetControlImage(GetControl("my_guc"), Menu::GetStarIcon(kLeftStars, team->guc));
}

void Menu_KupaBaslat::OnNextClick() {
    if (!_list.selected()) {
        NavBar::SetTitle("Select Your Team", nullptr);
        return;
    }
    CreatePlayoff();
}

void Menu_KupaBaslat::CreatePlayoff() {
    if (!_org || !_list.selected()) return;
    previous = CupEntry::RunningCareer::Take();
    if (!CupStart::CreatePlayoff(_org, _list.selected(), _list.teams())) {
        previous->Restore();
        previous.reset();
        engine::log::Warning("cup start: no play-off opponents for " + _list.selected()->ad);
        ShowLoadingError("this team has no play-off opponents in " + _org->ad + ".");
        return;
    }
    Loading::Show(
        "Loading...", kStartDelay, [this] { DoStart(); }, true);
}

void Menu_KupaBaslat::DoStart() {
    if (!_org || !_list.selected()) return;
    const Status saved = CupStart::DoStart(_org, _list.selected());
    if (!saved.ok()) {
        if (previous) previous->Restore();
        previous.reset();
        engine::log::Warning("cup start: the career could not be saved: " + saved.message());
        ShowLoadingError(saved.message());
        return;
    }
    previous.reset();
    ShowTournament();
}

// The tournament screen as on a first visit; the home screen and the squad read the new
// career when they next show.
void Menu_KupaBaslat::ShowTournament() {
    for (const char* name : {"Menu_Ana", "Menu_Oyuncular"}) {
        if (BaseGUIMenu* screen = Find(name)) screen->ResetFirstShow();
    }
    if (BaseGUIMenu* hub = Find("Menu_Turnuva")) {
        hub->ResetFirstShow();
        Menu::Show(hub, 0);
        return;
    }
    engine::log::Warning("cup start: no tournament screen; back to the home screen's cups");
    if (BaseGUIMenu* home = Find("Menu_Ana")) Menu::Show(home, kCupsTab);
}

void Menu_KupaBaslat::OnBackClick() {
    if (Menu_YeniOrg::current) Menu::Show(Menu_YeniOrg::current, kCupsTab);
}

void Menu_KupaBaslat::OnDestroy() {
    if (current == this) current = nullptr;
}
