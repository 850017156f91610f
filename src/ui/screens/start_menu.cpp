/*
 * Starts friendlies through the match start screen, from the button with a default QuickMatch or
 * at scene start from a pending request.
 */
#include "ui/screens/start_menu.h"

#include "engine/log.h"
#include "modes/freekick/friendly_setup.h"
#include "modes/freekick/menu_mac_baslat.h"
#include "ui/framework/menu.h"

StartMenu* StartMenu::current = nullptr;

void StartMenu::Play(const QuickMatch& match) {
    // The match is captured by value, so the callback does not depend on the caller's object.
    Menu_MacBaslat::StartMatch([match] {
        if (!SetupFriendly(match.homeId, match.awayId, match.userIsHome)) {
            engine::log::Warning("quick match: the clubs could not be set up");
        }
    });
}

void StartMenu::OnAwake() {
    current = this;
    AddClick("btn_friendly", [](const engine::gui::PointerEvent&) { Play({}); });
}

void StartMenu::OnStart() {
    if (pendingQuickMatch) {
        const QuickMatch match = *pendingQuickMatch;
        // Cleared before playing, so the next start of this screen shows the menu instead of
        // repeating the match.
        pendingQuickMatch.reset();
        Play(match);
        return;
    }
    Menu::Show(this, -1);
}

void StartMenu::OnDestroy() {
    // A newer StartMenu may already have taken the pointer, and then it must stay.
    if (current == this) current = nullptr;
}
