/*
 * Shows the results of the league's current week once the user's match has been played, and hands
 * over to the hub otherwise; next leads to the same hub.
 */
#include "ui/screens/menu_hafta_sonuc.h"

#include <string>

#include "competition/league.h"
#include "context/game_context.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/screens/competition_title.h"
#include "ui/screens/menu_lig.h"

Menu_HaftaSonuc* Menu_HaftaSonuc::current = nullptr;

void Menu_HaftaSonuc::OnAwake() {
    current = this;
    Close();
}

void Menu_HaftaSonuc::OnDestroy() {
    if (current == this) current = nullptr;
}

void Menu_HaftaSonuc::OnShow() {
    // A match left before its end was never played: its week has no results yet.
    if (!GameContext::match || GameContext::match->durum == 0) {
        Menu::Show(Menu_Lig::current, 0);
        // Without this return the title and nav bar set below would replace those of the hub that
        // was just opened.
        return;
    }
    const int week = League::GetWeek(League::phase);
    Menu::SetTitle("week " + std::to_string(week) + " results");
    NavBar::Show(this, NavButton::next, "back", "next");
    SetCompetitionNavTitle();
    LoadMatches(week);
}

void Menu_HaftaSonuc::OnNextClick() {
    Menu::Show(Menu_Lig::current, 0);
}
