/*
 * Steers a running tournament from one screen: each show refreshes the tables, has the user's
 * group or tie judged, and only then reads the career state that decides the buttons, the title or
 * a jump to the season end. League::phase decides which tabs are open and which panel belongs to
 * them. The panels are menus of their own, so the hub closes the others when it shows one and
 * closes them all when it closes. The next button opens the rounds, the season end or the next
 * match, depending on phase and state.
 */
#include "ui/screens/menu_turnuva.h"

#include "competition/career_state.h"
#include "competition/competition_setup.h"
#include "competition/game_data.h"
#include "competition/league.h"
#include "competition/tournament.h"
#include "context/game_context.h"
#include "core/data_file.h"
#include "data/org.h"
#include "data/squads.h"
#include "engine/log.h"
#include "modes/freekick/menu_mac_baslat.h"
#include "services/board.h"
#include "ui/framework/dialog.h"
#include "ui/framework/menu.h"
#include "ui/framework/menu_item.h"
#include "ui/framework/nav_bar.h"
#include "ui/screens/competition_title.h"
#include "ui/screens/menu_gruplar.h"
#include "ui/screens/menu_raundlar.h"
#include "ui/screens/menu_sezon_sonu.h"

Menu_Turnuva* Menu_Turnuva::current = nullptr;

namespace {

constexpr const char* kSquadPanel = "Menu_Oyuncular";

bool InPlayoffs() {
    return League::phase == Phase::playoff1 || League::phase == Phase::playoff2;
}

bool InKnockouts() {
    // Relies on the order of the Phase values: whatever sorts after groups counts as a knockout
    // round.
    return League::phase > Phase::groups;
}

// Answered from the data file alone, so the offer in CheckTournamentStatus stops as soon as that
// file exists.
bool FinalTournamentEntered() {
    return DataFile::Exists(GameData::FileName(0, League::orgId()));
}

}  // namespace

std::optional<glm::vec4> Menu_Turnuva::CompetitionColor(const std::string& code) {
    if (code == Org::EL) return glm::vec4(255, 130, 0, 255) / 255.0f;
    if (code == Org::worldCup) return glm::vec4(1, 0, 0, 1);
    if (code == Org::europaCup) return glm::vec4(65, 225, 245, 255) / 255.0f;
    if (code == Org::americaCup) return glm::vec4(200, 195, 0, 255) / 255.0f;
    return std::nullopt;
}

void Menu_Turnuva::OnAwake() {
    current = this;
    Close();
}

void Menu_Turnuva::OnDestroy() {
    if (current == this) current = nullptr;
}

// Reads the frame's colours before the hub tints it. Without a frame _colorsKept stays false, and
// UpdatePanelColors then leaves everything alone.
void Menu_Turnuva::OnStart() {
    if (Menu* frame = Menu::current) {
        _frameColor = frame->control() ? frame->control()->color : glm::vec4(1);
        _stripColor = frame->pnl_buttons ? frame->pnl_buttons->color : glm::vec4(1);
        _colorsKept = true;
    }
}

// Goes by screen names, so they have to match the names those screens are registered under;
// otherwise coming back from the season end would open it again.
bool Menu_Turnuva::CameFromAside() {
    const BaseGUIMenu* previous = Menu::lastMenu();
    if (!previous) return false;
    const std::string& name = previous->screenName();
    return name == "Menu_SezonSonu" || name == "Menu_Ayarlar";
}

void Menu_Turnuva::OnShow() {
    if (!League::org || !User.team) {
        engine::log::Warning("tournament hub: no tournament is running");
        NavBar::Show(this, NavButton::back, "exit", "next match");
        return;
    }
    Menu::ShowScore(League::score);
    Board::ShowPanel(League::org->kod);
    // The verdict reads the table: the phase's is brought up to date even when the hub stayed
    // in the scene while matches were recorded.
    if (isFirstShow()) {
        League::UpdateAllGroupsStats();
    } else {
        League::UpdateGroupsStats(League::phase);
    }
    // Has to run before the career state is read below, since the verdict can change both the
    // state and the phase. A user who is out, or a tournament in its final, is not judged here.
    if (!League::eliminated && League::phase != Phase::final) CheckTournamentStatus();

    const CareerState state = CurrentCareerState();
    const bool completed = state == CareerState::seasonOver;
    // The season end takes over while the hub is still opening. The panels are closed first, and
    // the return leaves the navigation bar and the tint to the screen now shown.
    if (completed && !CameFromAside() && Menu_SezonSonu::current) {
        if (Menu_Gruplar::current) Menu_Gruplar::current->Close();
        if (Menu_Raundlar::current) Menu_Raundlar::current->Close();
        Menu::Show(Menu_SezonSonu::current, 0);
        return;
    }
    const NavButton buttons = League::eliminated ? NavButton::back : NavButton::backNext;
    NavBar::Show(this, buttons, "exit", completed ? "next" : "next match");
    SetCompetitionNavTitle(completed ? " - Completed" : "");
    UpdatePanelColors(League::org->kod);
}

void Menu_Turnuva::CheckTournamentStatus() {
    const Tournament::StatusResult status = Tournament::CheckTournamentStatus();
    if (!status.saved.ok()) {
        engine::log::Warning("tournament hub: not saved: " + status.saved.message());
        Dialog::Show("The career could not be saved.\n" + status.saved.message(), nullptr);
    }
    // The next round's panels load again with what the verdict built.
    if (status.verdict == Tournament::Verdict::advanced) {
        if (Menu_Gruplar::current) Menu_Gruplar::current->ResetFirstShow();
    }
    // The offer needs three things: won play-offs, a final tournament not yet entered, and a
    // rounds panel to show it on.
    if (CurrentCareerState() == CareerState::playoffsWon && !FinalTournamentEntered() &&
        Menu_Raundlar::current) {
        Menu_Raundlar::current->ShowOrgPanel();
    }
}

// A code without a tint of its own gives the frame and the strip back the colours kept by OnStart,
// so no tint is left over from another competition.
void Menu_Turnuva::UpdatePanelColors(const std::string& code) {
    Menu* frame = Menu::current;
    if (!frame || !_colorsKept) return;
    const std::optional<glm::vec4> color = CompetitionColor(code);
    if (Control* window = frame->control()) window->color = color ? *color : _frameColor;
    if (frame->pnl_buttons) frame->pnl_buttons->color = color ? *color : _stripColor;
}

void Menu_Turnuva::OnClose() {
    if (BaseGUIMenu* squad = Find(kSquadPanel)) squad->Close();
    if (Menu_Gruplar::current) Menu_Gruplar::current->Close();
    if (Menu_Raundlar::current) {
        Menu_Raundlar::current->Close();
        // The offer is taken down too, so it shows again only when a later verdict asks for it.
        Menu_Raundlar::current->HideOrgPanel();
    }
    UpdatePanelColors("");
}

// The named screens are reset even when there is no hub to open.
void Menu_Turnuva::ShowNewCareer() {
    for (const char* name : {"Menu_Ana", "Menu_Oyuncular", "Menu_Gruplar"}) {
        if (BaseGUIMenu* screen = Find(name)) screen->ResetFirstShow();
    }
    if (!current) return;
    // Reset before Show, because OnShow refreshes the tables of all groups only on a first show
    // and otherwise just those of the current phase.
    current->ResetFirstShow();
    Menu::Show(current, 0);
}

void Menu_Turnuva::ShowHome() {
    Menu::HideScore();
    BaseGUIMenu* home = Find("Menu_Ana");
    if (!home) {
        engine::log::Warning("tournament hub: no home screen to go back to");
        return;
    }
    const bool national = League::org && League::org->takim_tur == TeamType::national;
    Menu::Show(home, national ? 1 : 0);
}

void Menu_Turnuva::OnBackClick() {
    // A visible group panel gets the back press first and handles it itself; only without it does
    // back leave for the home screen.
    Menu_Gruplar* groups = Menu_Gruplar::current;
    if (groups && groups->isVisible()) {
        groups->OnBackClick();
    } else {
        ShowHome();
    }
}

void Menu_Turnuva::OnNextClick() {
    const CareerState state = CurrentCareerState();
    if (InKnockouts()) {
        Menu_Raundlar* rounds = Menu_Raundlar::current;
        // In the knockouts the first press only brings up the rounds. A second press, with them in
        // view, goes on to the season end or the match.
        if (rounds && !rounds->isVisible()) {
            if (MenuItem* tabs = GetComponent<MenuItem>()) tabs->OpenMenu(kRounds);
            return;
        }
        if (state == CareerState::seasonOver) {
            if (Menu_SezonSonu::current) Menu::Show(Menu_SezonSonu::current, 0);
            return;
        }
    }
    // A finished tie waits for its verdict or for the offer panel; an out user plays no more.
    if (state == CareerState::nextMatch) StartMatch();
}

void Menu_Turnuva::StartMatch() {
    // The match is prepared inside the callback given to the match start screen. If the user has
    // no match this week, that is only logged.
    Menu_MacBaslat::StartMatch([] {
        if (!NextMatch::Prepare(MatchMode::tournament)) {
            engine::log::Warning("tournament hub: the user has no match this week");
        }
    });
}

int Menu_Turnuva::OnGetMenuId() {
    // A hub that sent the player on to the season end as it opened opens no tab.
    if (!isVisible()) return -1;
    MenuItem* tabs = GetComponent<MenuItem>();
    // Exactly one tab matches the phase, and the second argument of ShowIcon locks a tab. In the
    // quarter-finals the play-offs are locked, the groups and rounds are open, and the rounds tab
    // (3) is returned.
    const int open = InPlayoffs() ? kPlayoffs : League::phase == Phase::groups ? kGroups : kRounds;
    if (tabs) {
        tabs->ShowIcon(kPlayoffs, !InPlayoffs());
        // The groups stay open to look back at once the knockouts begin.
        tabs->ShowIcon(kGroups, InPlayoffs());
        tabs->ShowIcon(kRounds, !InKnockouts());
    }
    return open;
}

// Closes the other panels before showing the chosen one, so two never overlap. A null panel closes
// all three and shows none.
void Menu_Turnuva::ShowOnly(BaseGUIMenu* panel) {
    BaseGUIMenu* squad = Find(kSquadPanel);
    for (BaseGUIMenu* other : {squad, static_cast<BaseGUIMenu*>(Menu_Gruplar::current),
                               static_cast<BaseGUIMenu*>(Menu_Raundlar::current)}) {
        if (other && other != panel) other->Close();
    }
    if (panel) panel->Show();
}

// Refuses a tab with false under the same phase conditions that lock it in OnGetMenuId, so the two
// have to change together. The play-offs and the knockout rounds share one panel.
bool Menu_Turnuva::OnMenuClick(int id) {
    if (!isVisible()) return false;
    switch (id) {
        case kSquad:
            if (!Find(kSquadPanel)) engine::log::Warning("tournament hub: no squad panel");
            ShowOnly(Find(kSquadPanel));
            return true;
        case kPlayoffs:
            if (!InPlayoffs()) return false;
            ShowOnly(Menu_Raundlar::current);
            return true;
        case kGroups:
            if (InPlayoffs()) return false;
            ShowOnly(Menu_Gruplar::current);
            return true;
        case kRounds:
            if (!InKnockouts()) return false;
            ShowOnly(Menu_Raundlar::current);
            return true;
        default:
            return true;
    }
}
