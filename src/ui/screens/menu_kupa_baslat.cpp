/*
 * Turns the picked national team into a new cup career in two steps with a loading overlay between
 * them. CreatePlayoff sets the running career aside and draws the ties; when the overlay's delay
 * is over, DoStart saves the result and opens the tournament screen. A failure in either step puts
 * the earlier career back, which is why it is kept outside both methods.
 */
#include "ui/screens/menu_kupa_baslat.h"

#include <optional>
#include <string>

#include "competition/competition_setup.h"
#include "engine/log.h"
#include "ui/framework/dialog.h"
#include "ui/framework/loading.h"
#include "ui/framework/menu.h"
#include "ui/screens/cup_entry.h"
#include "ui/screens/loading_error.h"
#include "ui/screens/menu_turnuva.h"
#include "ui/screens/menu_yeni_org.h"

Menu_KupaBaslat* Menu_KupaBaslat::current = nullptr;

namespace {

constexpr int kCupsTab = 1;

// The career that ran before the play-offs were drawn, until the new one is saved.
std::optional<CupEntry::RunningCareer> previous;

}  // namespace

Menu_KupaBaslat::Menu_KupaBaslat() : TeamChoiceScreen("Select Your Team") {}

void Menu_KupaBaslat::OnAwake() {
    current = this;
    Close();
}

void Menu_KupaBaslat::CreatePlayoff() {
    if (!org() || !myTeam()) return;
    // Has to come before the draw: what is taken here is what a failed draw or a failed save
    // restores.
    previous = CupEntry::RunningCareer::Take();
    if (!CupStart::CreatePlayoff(org(), myTeam(), list().teams())) {
        previous->Restore();
        previous.reset();
        engine::log::Warning("cup start: no play-off opponents for " + myTeam()->ad);
        ShowLoadingError("this team has no play-off opponents in " + org()->ad + ".");
        return;
    }
    Loading::Show(
        "Loading...", kStartDelay, [this] { DoStart(); }, true);
}

void Menu_KupaBaslat::DoStart() {
    if (!org() || !myTeam()) return;
    const Status saved = CupStart::DoStart(org(), myTeam());
    if (!saved.ok()) {
        // DoStart can be called without CreatePlayoff before it, and then there is no earlier
        // career to restore.
        if (previous) previous->Restore();
        previous.reset();
        engine::log::Warning("cup start: the career could not be saved: " + saved.message());
        ShowLoadingError(saved.message());
        return;
    }
    // The new career is saved, so the earlier one is dropped and can no longer be restored.
    previous.reset();
    Menu_Turnuva::ShowNewCareer();
}

void Menu_KupaBaslat::OnBackClick() {
    if (Menu_YeniOrg::current) Menu::Show(Menu_YeniOrg::current, kCupsTab);
}

void Menu_KupaBaslat::OnDestroy() {
    if (current == this) current = nullptr;
}
