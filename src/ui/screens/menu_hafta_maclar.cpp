/*
 * Lists the fixtures of the league's next week and leads from them into the user's match. Showing
 * the screen reads the week number afresh and uses that one value for both the title and the match
 * list. Play checks the career state first, then hands StartMatch to Menu_MacBaslat as a callback,
 * so the match is prepared when that callback runs.
 */
#include "ui/screens/menu_hafta_maclar.h"

#include <string>

#include "competition/career_state.h"
#include "competition/competition_setup.h"
#include "competition/league.h"
#include "engine/log.h"
#include "modes/freekick/menu_mac_baslat.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/screens/competition_title.h"
#include "ui/screens/menu_lig.h"

Menu_HaftaMaclar* Menu_HaftaMaclar::current = nullptr;

void Menu_HaftaMaclar::OnAwake() {
    current = this;
    Close();
}

void Menu_HaftaMaclar::OnDestroy() {
    // A newer instance may already have taken over current, and its pointer must survive the end
    // of the old one.
    if (current == this) current = nullptr;
}

void Menu_HaftaMaclar::StartMatch() {
    if (!NextMatch::Prepare(MatchMode::league)) {
        engine::log::Warning("week's fixtures: the user has no match this week");
    }
}

void Menu_HaftaMaclar::OnShow() {
    const int week = League::GetNextWeek(League::phase);
    Menu::SetTitle("week " + std::to_string(week) + " matches");
    NavBar::Show(this, NavButton::backNext, "back", "play");
    SetCompetitionNavTitle();
    LoadMatches(week);
}

void Menu_HaftaMaclar::OnBackClick() {
    Menu::Show(Menu_Lig::current, 0);
}

void Menu_HaftaMaclar::OnNextClick() {
    // A finished season has no match left: the start screen would have nothing to show.
    if (CurrentCareerState() != CareerState::nextMatch) {
        engine::log::Warning("week's fixtures: no match to play");
        return;
    }
    Menu_MacBaslat::StartMatch([] { StartMatch(); });
}
