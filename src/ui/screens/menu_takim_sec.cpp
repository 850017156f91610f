/*
 * Hands the club picked in the team choice to the new competition's setup and opens the league
 * start screen; back returns to the competition choice.
 */
#include "ui/screens/menu_takim_sec.h"

#include "engine/log.h"
#include "ui/framework/menu.h"
#include "ui/screens/menu_yeni_org.h"

Menu_TakimSec* Menu_TakimSec::current = nullptr;

Menu_TakimSec::Menu_TakimSec() : TeamChoiceScreen("Select Your Club") {}

void Menu_TakimSec::OnAwake() {
    current = this;
    Close();
}

void Menu_TakimSec::Chosen() {
    // Stored before the lookup, so the choice is kept even when the start screen is not found.
    if (Menu_YeniOrg::current) Menu_YeniOrg::current->mTeam = myTeam();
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
