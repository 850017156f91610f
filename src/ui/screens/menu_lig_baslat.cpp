/*
 * Offers two season lengths for the competition and club held by Menu_YeniOrg and makes a saved
 * career of the choice. OnShow fills the labels and pictures from that setup. A button stores its
 * period and raises the loading overlay, whose callback runs DoStart; this reads the setup again,
 * builds and saves the season, and goes on to the league screen after a good save.
 */
#include "ui/screens/menu_lig_baslat.h"

#include <string>

#include "competition/competition_setup.h"
#include "engine/log.h"
#include "ui/framework/control_values.h"
#include "ui/framework/dialog.h"
#include "ui/framework/loading.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/screens/menu_yeni_org.h"

Menu_LigBaslat* Menu_LigBaslat::current = nullptr;

namespace {

constexpr int kHalfSeason = 1;
constexpr int kFullSeason = 2;
constexpr int kLeftStars = 1;

}  // namespace

void Menu_LigBaslat::OnAwake() {
    current = this;
    Close();
}

void Menu_LigBaslat::OnStart() {
    AddClick("btn_half", [this](const engine::gui::PointerEvent&) { Season_Click(kHalfSeason); });
    AddClick("btn_full", [this](const engine::gui::PointerEvent&) { Season_Click(kFullSeason); });
}

void Menu_LigBaslat::OnShow() {
    NavBar::Show(this, NavButton::back, "back", "");
    const Menu_YeniOrg* setup = Menu_YeniOrg::current;
    // Without a complete setup the controls keep what they showed before, and the nav bar offers
    // just the way back.
    if (!setup || !setup->mOrg || !setup->mTeam) return;
    const DataOrgPtr& org = setup->mOrg;
    NavBar::SetTitle(org->ad, org->flag());
    // The labels take the same period constants as the click handlers, so the week count told on a
    // button belongs to the season it starts.
    SetTextChild(GetControl("btn_half"), LeagueStart::WeekCountLabel(org->takim_say, kHalfSeason));
    SetTextChild(GetControl("btn_full"), LeagueStart::WeekCountLabel(org->takim_say, kFullSeason));
    SetControlImage(GetControl("my_logo"), setup->mTeam->logo());
    SetControlText(GetControl("my_ad"), setup->mTeam->ad);
    SetControlImage(GetControl("my_guc"), Menu::GetStarIcon(kLeftStars, setup->mTeam->guc));
    SetControlImage(GetControl("org_logo"), org->logo());
    SetControlText(GetControl("org_ad"), org->ad);
}

void Menu_LigBaslat::Season_Click(int period) {
    // Kept in a member because DoStart takes no argument and runs after the overlay's delay.
    _period = period;
    Loading::Show(
        "Loading...", kStartDelay, [this] { DoStart(); }, true);
}

void Menu_LigBaslat::DoStart() {
    Menu_YeniOrg* setup = Menu_YeniOrg::current;
    // The setup belongs to another screen and is read again after the delay, so the check made in
    // OnShow does not cover it.
    if (!setup || !setup->mOrg || !setup->mTeam) {
        engine::log::Warning("league start: no competition or club chosen");
        return;
    }
    const Status saved = LeagueStart::DoStart(setup->mOrg, setup->mTeam, setup->mTeams, _period);
    if (!saved.ok()) {
        engine::log::Warning("league start: the season could not be saved: " + saved.message());
        Dialog::Show("The new season could not be saved.\nPlease try again.", nullptr);
        // The setup and the period are left as they are, so pressing a button again repeats the
        // attempt.
        return;
    }
    ShowLeague();
}

// The league screen as on a first visit; the home screen and the squad read the new career
// when they next show.
void Menu_LigBaslat::ShowLeague() {
    for (const char* name : {"Menu_Ana", "Menu_Oyuncular"}) {
        if (BaseGUIMenu* screen = Find(name)) screen->ResetFirstShow();
    }
    BaseGUIMenu* league = Find("Menu_Lig");
    if (league) {
        // The reset must come before Show, because the hub's OnShow looks at the first-show flag
        // to decide whether to update the group's stats.
        league->ResetFirstShow();
        Menu::Show(league, 0);
        return;
    }
    // The career is already saved at this point, so falling back to the home screen does not undo
    // the start.
    engine::log::Warning("league start: no league screen; back to the home screen");
    if (BaseGUIMenu* home = Find("Menu_Ana")) Menu::Show(home, 0);
}

void Menu_LigBaslat::OnBackClick() {
    if (BaseGUIMenu* clubs = Find("Menu_TakimSec")) Menu::Show(clubs, 0);
}

void Menu_LigBaslat::OnDestroy() {
    if (current == this) current = nullptr;
}
