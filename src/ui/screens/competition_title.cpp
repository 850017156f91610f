/*
 * Passes the running competition's name, suffix and flag to the navigation bar.
 */
#include "ui/screens/competition_title.h"

#include "competition/league.h"
#include "ui/framework/nav_bar.h"

void SetCompetitionNavTitle(const std::string& suffix) {
    if (League::org) NavBar::SetTitle(League::org->ad + suffix, League::org->flag());
}
