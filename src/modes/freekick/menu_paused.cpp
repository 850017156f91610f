/*
 * Holds the game still behind a pause window until the player continues or leaves. Open stores the
 * overlay that asked and the exit callback, then shows the window; continuing resumes the game and
 * brings that overlay back, while leaving runs the callback and loads the menu scene.
 */
#include "modes/freekick/menu_paused.h"

#include "engine/scene.h"
#include "match/game.h"
#include "ui/framework/jq.h"

Menu_Paused* Menu_Paused::current = nullptr;

void Menu_Paused::OnAwake() {
    current = this;
    Close();
}

void Menu_Paused::OnStart() {
    btn_continue = GetControl("btn_continue");
    btn_exit = GetControl("btn_exit");
    AddClick(btn_continue, [this](const engine::gui::PointerEvent&) { Continue_Click(); });
    AddClick(btn_exit, [this](const engine::gui::PointerEvent&) { Exit_Click(); });
}

void Menu_Paused::OnDestroy() {
    if (current == this) current = nullptr;
}

void Menu_Paused::Open(BaseGUIMenu* overlay, NotifyEvent beforeExit) {
    if (!current) return;
    // Both fields are replaced on each call, so an overlay that passes no beforeExit cannot
    // trigger the previous one's.
    current->_overlay = overlay;
    current->_beforeExit = std::move(beforeExit);
    current->Show();
}

void Menu_Paused::OnShow() {
    Game::Pause();
    JQ::Fade(GetControl("panel"), 0, 1, 0.5f);
}

void Menu_Paused::Update() {
    if (BackPressed()) Continue_Click();
}

void Menu_Paused::Continue_Click() {
    Close();
    Game::Resume();
    if (_overlay) _overlay->Show();
}

void Menu_Paused::Exit_Click() {
    if (_beforeExit) _beforeExit();
    // The match is left unrecorded; the menu scene replaces everything.
    engine::Scenes::Load("menu");
}
