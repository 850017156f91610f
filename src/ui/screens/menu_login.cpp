/*
 * Signs the user in to the games service and reloads the menu scene on success. LoginStart tries
 * it without error messages; a failure fades in the panel, where one button tries again with
 * errors shown and the other loads the menus without signing in. Each of these runs behind a short
 * loading overlay.
 */
#include "ui/screens/menu_login.h"

#include "engine/scene.h"
#include "services/board.h"
#include "services/games_service.h"
#include "ui/framework/dialog.h"
#include "ui/framework/jq.h"
#include "ui/framework/loading.h"
#include "ui/framework/menu.h"
#include "ui/screens/menu_scene.h"

void Menu_Login::OnAwake() {
    current = this;
    Close();
    // Hidden from the start: the home screen may offer the choices before this one starts.
    panel = GetControl("panel");
    if (panel) panel->visible = false;
}

void Menu_Login::OnDestroy() {
    if (current == this) current = nullptr;
}

void Menu_Login::OnStart() {
    btn_1 = GetControl("btn_1");
    btn_2 = GetControl("btn_2");
    AddClick(btn_1, [this](const engine::gui::PointerEvent&) { Btn1_Click(); });
    AddClick(btn_2, [this](const engine::gui::PointerEvent&) { Btn2_Click(); });
}

void Menu_Login::LoginStart() {
    Menu::Show(this, 0);
    // The panel may still be visible from an earlier failure, and the silent attempt should run
    // without the choices.
    if (panel) panel->visible = false;
    Loading::Show(
        Board::kSigningIn, kOverlaySeconds, [this] { DoLogin(false); }, false);
}

void Menu_Login::Btn1_Click() {
    Loading::Show(
        Board::kSigningIn, kOverlaySeconds, [this] { DoLogin(true); }, false);
}

void Menu_Login::Btn2_Click() {
    Loading::Show(
        "Loading...", kOverlaySeconds, [] { engine::Scenes::Load(kMenuSceneName); }, false);
}

void Menu_Login::DoLogin(bool showErrors) {
    GamesService* service = Board::service();
    // Both outcomes end here. On success the overlay is left up while the menu scene loads; on
    // failure it is hidden, since the panel beneath it needs the user.
    auto answered = [this, showErrors](bool ok) {
        if (ok) {
            engine::Scenes::Load(kMenuSceneName);
            return;
        }
        if (showErrors) Dialog::Show(Board::AccountErrorText(), nullptr);
        Loading::Hide();
        if (panel) {
            JQ::Show(panel);
            JQ::Fade(panel, 0, 1, kPanelFadeSpeed);
        }
    };
    // Having no service counts as a failed sign-in, so the user still gets the choices.
    if (!service) return answered(false);
    service->Authenticate(answered);
}

void Menu_Login::OfferChoices() {
    Loading::Hide();
    Menu::Show(this, 0);
    if (panel) {
        JQ::Show(panel);
        JQ::Fade(panel, 0, 1, kPanelFadeSpeed);
    }
}
