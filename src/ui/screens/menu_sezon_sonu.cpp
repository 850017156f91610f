/*
 * Concludes the season as the screen opens, shows the champion and its cup, and runs the star and
 * glare animation. Whether a league table stands beside it is decided on each show and remembered
 * for the close. The animation is a chain of delayed callbacks that carry the run number they were
 * started with. Stopping raises that number, so callbacks still waiting do nothing when their time
 * comes.
 */
#include "ui/screens/menu_sezon_sonu.h"

#include <iterator>
#include <string>

#include "competition/league.h"
#include "competition/season_end.h"
#include "engine/log.h"
#include "math/cosmetic_random.h"
#include "ui/framework/control_values.h"
#include "ui/framework/dialog.h"
#include "ui/framework/jq.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/text_case.h"
#include "ui/screens/competition_title.h"
#include "ui/screens/menu_lig.h"
#include "ui/screens/menu_puan_durumu.h"

Menu_SezonSonu* Menu_SezonSonu::current = nullptr;

namespace {

constexpr const char* kStars[] = {"star1", "star2", "star3"};
constexpr const char* kGlares[] = {"glare1", "glare2", "glare3"};

}  // namespace

void Menu_SezonSonu::OnAwake() {
    current = this;
    Close();
}

void Menu_SezonSonu::OnDestroy() {
    // Another instance may have taken over the pointer by now, so it is cleared only while it
    // still points here.
    if (current == this) current = nullptr;
}

void Menu_SezonSonu::OnShow() {
    NavBar::Show(this, NavButton::next, "back", "next");
    SetCompetitionNavTitle();
    ShowChampion();
    // Kept in a member so that OnClose undoes just what this show did to the standings.
    _showsStandings = League::phase == Phase::none;
    if (Control* trophy = GetControl("trophy")) trophy->centerHorizontal = !_showsStandings;
    if (!_showsStandings) {
        if (BaseGUIMenu* rounds = Find("Menu_Turnuva")) rounds->Close();
    } else if (Menu_PuanDurumu* standings = Menu_PuanDurumu::current) {
        // The table is opened as part of this screen and not through Menu::Show, so OnClose has to
        // close it and bring its fixture panel back.
        standings->Show();
        standings->HideOrgPanel();
        standings->ShowFixturePanel(false);
    }
    StartAnimation();
}

void Menu_SezonSonu::ShowChampion() {
    const SeasonEnd::Concluded concluded = SeasonEnd::Conclude();
    // A failed save is only reported; the champion is still shown below.
    if (!concluded.saved.ok()) {
        Dialog::Show("The champion's season could not be saved.\n" + concluded.saved.message(),
                     nullptr);
    }
    if (const DataOrgPtr& org = League::org) {
        SetFittedText(GetControl("org_ad"), org->ad + " Champion", 24, 18);
        SetControlImage(GetControl("org_flag"), org->flag());
        // The picture number indexes cups directly, so it has to stay within 0 to 5.
        SetControlImage(GetControl("cup"), cups[size_t(SeasonEnd::CupPicture(org->kod))]);
    }
    if (const DataTeamPtr& champion = concluded.champion) {
        SetFittedText(GetControl("takim_ad"), UpperText(champion->ad), 36, 24);
        SetControlImage(GetControl("takim_logo"), champion->logo());
    } else {
        engine::log::Warning("season end: no champion");
    }
}

void Menu_SezonSonu::StopAnimation() {
    // Cancelling below ends the tweens by name; the new number is what disarms delayed callbacks
    // of the earlier run.
    ++_run;
    for (const char* name : kStars) {
        if (Control* star = GetControl(name)) {
            JQ::CancelAction(star, "scale");
            star->visible = false;
        }
    }
    for (const char* name : kGlares) {
        if (Control* glare = GetControl(name)) {
            for (const char* operation : {"fade", "scale", "rotate"}) {
                JQ::CancelAction(glare, operation);
            }
            glare->visible = false;
        }
    }
}

void Menu_SezonSonu::StartAnimation() {
    StopAnimation();
    const int run = _run;
    for (size_t i = 0; i < std::size(kStars); ++i) {
        // With the delay of 1, star2 waits 1 + 0.75 = 1.75, grows from 0.01 to 2.25 and then
        // settles at 1.
        JQ::Trigger(
            kAnimationDelay + kStarTimes[i],
            [this, run](Control* star) {
                if (!star || run != _run) return;
                JQ::Show(star);
                JQ::Scale(star, 0.01f, 2.25f, 2, [](Control* c) { JQ::Scale(c, 1, 1.5f); });
            },
            GetControl(kStars[i]));
    }
    for (size_t i = 0; i < std::size(kGlares); ++i) {
        JQ::Trigger(
            kAnimationDelay + kGlareTimes[i],
            [this, run](Control* glare) { StartGlare(glare, run); }, GetControl(kGlares[i]));
    }
}

// Each glare loops: it grows here, shrinks in FadeGlare, pauses and comes back here. The loop ends
// at the first step that finds a newer run or a hidden screen.
void Menu_SezonSonu::StartGlare(Control* glare, int run) {
    if (!glare || run != _run || !isVisible()) return;
    JQ::Rotate(glare, 100, 50);
    JQ::Fade(glare, 0, 1, 1);
    JQ::Scale(glare, 0.1f, 1.75f, 1, [this, run](Control* c) { FadeGlare(c, run); });
}

void Menu_SezonSonu::FadeGlare(Control* glare, int run) {
    if (run != _run || !isVisible()) return;
    JQ::Fade(glare, 0, 0.5f);
    JQ::Scale(glare, 0.1f, 0.5f, [this, run](Control* c) {
        // Drawn anew for each glare and round, so they fall out of step: 200 gives a pause of 4,
        // 600 one of 12.
        const float pause = 0.02f * float(Cosmetic::Randomize(200, 600));
        JQ::Trigger(
            pause, [this, run](Control* g) { StartGlare(g, run); }, c);
    });
}

void Menu_SezonSonu::OnClose() {
    StopAnimation();
    if (!_showsStandings) return;
    if (Menu_PuanDurumu* standings = Menu_PuanDurumu::current) {
        standings->ShowFixturePanel(true);
        standings->Close();
    }
}

void Menu_SezonSonu::OnNextClick() {
    BaseGUIMenu* back = Menu::lastMenu();
    // Falls back to the league screen when there is no earlier screen or it is this one, which
    // would only open the season end again.
    Menu::Show(back && back != this ? back : Menu_Lig::current, 0);
}
