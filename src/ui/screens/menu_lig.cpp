/*
 * Acts as the hub of a league season and decides from the career state where the user goes next.
 * OnShow puts up the score, the board panel and the nav bar, or passes straight on to the season
 * end when the last match is played. The two tabs are separate screens that the hub opens and
 * closes itself, so OnClose has to take them down with it.
 */
#include "ui/screens/menu_lig.h"

#include <string>

#include "competition/career_state.h"
#include "competition/league.h"
#include "engine/log.h"
#include "services/board.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/screens/competition_title.h"
#include "ui/screens/menu_hafta_maclar.h"
#include "ui/screens/menu_puan_durumu.h"
#include "ui/screens/menu_sezon_sonu.h"

Menu_Lig* Menu_Lig::current = nullptr;

namespace {

constexpr const char* kSquadPanel = "Menu_Oyuncular";

bool SeasonOver() {
    return CurrentCareerState() == CareerState::seasonOver;
}

}  // namespace

void Menu_Lig::OnAwake() {
    current = this;
    Close();
}

void Menu_Lig::OnDestroy() {
    if (current == this) current = nullptr;
}

// Goes by the screen shown before this one. Without this test, going back from the season end
// would open the season end again at once. With no earlier screen the answer is false, so a
// finished season moves on to its end.
bool Menu_Lig::CameFromAside() {
    const BaseGUIMenu* previous = Menu::lastMenu();
    if (!previous) return false;
    const std::string& name = previous->screenName();
    return name == "Menu_SezonSonu" || name == "Menu_Ayarlar" || name == "Menu_TurnuvaBaslat";
}

void Menu_Lig::OnShow() {
    GroupManagerPtr group = League::group();
    if (!group || !League::org) {
        engine::log::Warning("league hub: no league is running");
        NavBar::Show(this, NavButton::back, "exit", "next week");
        return;
    }
    Menu::ShowScore(League::score);
    Board::ShowPanel(League::org->kod);
    // Later visits skip this; the league start resets the first-show flag so that a new season
    // gets its stats computed.
    if (isFirstShow()) group->UpdateStats();
    const bool seasonOver = SeasonOver();
    // Where the season-end screen does not exist, the hub stays open and is marked as completed
    // below.
    if (seasonOver && !CameFromAside() && Menu_SezonSonu::current) {
        Menu::Show(Menu_SezonSonu::current, 0);
        return;
    }
    NavBar::Show(this, NavButton::backNext, "exit", seasonOver ? "next" : "next week");
    SetCompetitionNavTitle(seasonOver ? " - Completed" : "");
    if (Menu_PuanDurumu::current) Menu_PuanDurumu::current->UpdateOrgPanelState();
}

void Menu_Lig::OnClose() {
    // Either tab may be open, so both are closed without asking which one it is.
    if (Menu_PuanDurumu* standings = Menu_PuanDurumu::current) {
        standings->Close();
        standings->HideOrgPanel();
    }
    if (BaseGUIMenu* squad = Find(kSquadPanel)) squad->Close();
}

void Menu_Lig::OnBackClick() {
    // OnClose leaves the score up for the other screens of the season; it is taken down here, on
    // the way home.
    Menu::HideScore();
    if (BaseGUIMenu* home = Find("Menu_Ana")) {
        Menu::Show(home, 0);
    } else {
        engine::log::Warning("league hub: no home screen to go back to");
    }
}

void Menu_Lig::OnNextClick() {
    // The state is read at the click and not remembered from OnShow, so the choice fits the career
    // as it is now.
    switch (CurrentCareerState()) {
        case CareerState::seasonOver:
            Menu::Show(Menu_SezonSonu::current, 0);
            break;
        case CareerState::nextMatch:
            Menu::Show(Menu_HaftaMaclar::current, 0);
            break;
        default:
            engine::log::Warning("league hub: nothing to go on to");
            break;
    }
}

int Menu_Lig::OnGetMenuId() {
    // A hub that sent the player on to the season end as it opened opens no tab.
    return isVisible() ? 0 : -1;
}

bool Menu_Lig::OnMenuClick(int id) {
    if (!isVisible()) return false;
    Menu_PuanDurumu* standings = Menu_PuanDurumu::current;
    BaseGUIMenu* squad = Find(kSquadPanel);
    if (id == 0) {
        if (squad) squad->Close();
        if (standings) standings->Show();
        return true;
    }
    // Any id other than 0 means the squad. The standings close first so that the two panels do not
    // lie over each other.
    if (standings) standings->Close();
    if (squad) {
        squad->Show();
    } else {
        engine::log::Warning("league hub: no squad panel (" + std::string(kSquadPanel) + ")");
    }
    return true;
}
