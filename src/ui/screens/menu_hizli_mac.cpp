/*
 * Fills two paged lists with the same teams and starts a friendly between the team picked in each.
 * A tab click builds the sorted list, from teams created on the first use of that tab, and gives
 * it to both pickers. Play needs a pick in both lists; it then passes StartMatch to the start
 * screen as a callback, which sets up the friendly from the two ids.
 */
#include "ui/screens/menu_hizli_mac.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/log.h"
#include "modes/freekick/friendly_setup.h"
#include "modes/freekick/menu_mac_baslat.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/text_case.h"

Menu_HizliMac* Menu_HizliMac::current = nullptr;

namespace {

constexpr int kFriendlyOrg = 2;
constexpr int kHomeFriendlyTab = 2;

void FillRow(DataRow& row, DataTeam& team) {
    row["ad"] = team.ad;
    row["logo"] = team.logo();
    // The country is shown for clubs; a national team leaves the cell empty.
    row["ulke"] = team.tur == TeamType::club ? UpperText(team.ulke) : std::string();
}

}  // namespace

Menu_HizliMac::Menu_HizliMac() : _list1(kUserColor, FillRow), _list2(kRivalColor, FillRow) {}

void Menu_HizliMac::OnAwake() {
    current = this;
    Close();
}

void Menu_HizliMac::OnStart() {
    _list1.Attach(grid1);
    _list2.Attach(grid2);
    auto wire = [this](Control*& button, const char* name, TeamPicker& list, bool next) {
        if (!button) button = GetControl(name);
        // The picker is captured by reference, which holds because both are members of this
        // screen; next is a parameter of wire and has to be copied.
        AddClick(button, [&list, next](const engine::gui::PointerEvent&) {
            next ? list.NextPage() : list.BackPage();
        });
    };
    wire(btn_n1, "btn_n1", _list1, true);
    wire(btn_b1, "btn_b1", _list1, false);
    wire(btn_n2, "btn_n2", _list2, true);
    wire(btn_b2, "btn_b2", _list2, false);
}

void Menu_HizliMac::OnShow() {
    NavBar::Show(this, NavButton::backNext, "back", "play");
    NavBar::SetTitle("Select Your and Rival Team", nullptr);
}

bool Menu_HizliMac::OnMenuClick(int id) {
    std::vector<DataTeamPtr> teams;
    if (id != 0) {
        if (_teams2.empty()) _teams2 = DataManager::CreateTeams(TeamType::national);
        teams = _teams2;
    } else {
        // An empty cache is what triggers the read, so a read that gave no teams is tried again on
        // the next click.
        if (_teams1.empty()) _teams1 = DataManager::CreateTeams(TeamType::club);
        // Clubs whose ulke is "de" stay in the cache but are left out of both lists.
        std::copy_if(_teams1.begin(), _teams1.end(), std::back_inserter(teams),
                     [](const DataTeamPtr& t) { return t->ulke != "de"; });
    }
    // The sort works on the local list, so the cache keeps its own order, and teams of equal name
    // stay in that order.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const DataTeamPtr& a, const DataTeamPtr& b) { return a->ad < b->ad; });
    for (const DataTeamPtr& team : teams) team->DefineOrg(kFriendlyOrg);
    _list1.SetTeams(teams);
    _list2.SetTeams(std::move(teams));
    return true;
}

void Menu_HizliMac::OnNextClick() {
    if (!_list1.selected() || !_list2.selected()) {
        NavBar::BilinkTitle();
        return;
    }
    Menu_MacBaslat::StartMatch([this] { StartMatch(); });
}

void Menu_HizliMac::StartMatch() {
    // Checked again although OnNextClick did so: this method is public and also runs later, as a
    // callback.
    if (!_list1.selected() || !_list2.selected()) return;
    if (!SetupFriendly(_list1.selected()->id, _list2.selected()->id, true)) {
        engine::log::Warning("quick match: the friendly could not be set up");
    }
}

void Menu_HizliMac::OnBackClick() {
    BaseGUIMenu* home = Find("Menu_Ana");
    if (!home) {
        engine::log::Warning("quick match: no home screen to go back to");
        return;
    }
    Menu::Show(home, kHomeFriendlyTab);
}

void Menu_HizliMac::OnDestroy() {
    if (current == this) current = nullptr;
}
