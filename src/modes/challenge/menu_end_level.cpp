/*
 * Offers the choices after a passed level. OnShow writes the summary from the current level, and
 * the buttons hand over to the running game or leave for the menu. Next acts at once, while Again
 * waits for the advert's callback.
 */
#include "modes/challenge/menu_end_level.h"

#include <string>

#include "engine/gui/label.h"
#include "engine/scene.h"
#include "match/game.h"
#include "modes/challenge/level.h"
#include "modes/challenge/menu_end_game.h"
#include "services/ads.h"
#include "ui/framework/jq.h"

Menu_EndLevel* Menu_EndLevel::current = nullptr;

void Menu_EndLevel::OnAwake() {
    current = this;
    Close();
}

void Menu_EndLevel::OnDestroy() {
    if (current == this) current = nullptr;
}

void Menu_EndLevel::OnStart() {
    btn_next = GetControl("btn_next");
    btn_again = GetControl("btn_again");
    btn_exit = GetControl("btn_exit");
    AddClick(btn_next, [this](const engine::gui::PointerEvent&) { Next_Click(); });
    AddClick(btn_again, [this](const engine::gui::PointerEvent&) { Again_Click(); });
    AddClick(btn_exit, [this](const engine::gui::PointerEvent&) { Exit_Click(); });
}

void Menu_EndLevel::OnShow() {
    // Without a level the label keeps its old text, and the panel still fades in.
    if (const Level* level = Level::current) {
        if (auto* info = dynamic_cast<engine::gui::Label*>(GetControl("info"))) {
            info->SetText("Lev " + std::to_string(level->num) + " / " +
                          std::to_string(Level::levels.size()) + "   " +
                          std::to_string(level->targetCount) + " targets   " +
                          std::to_string(level->score) + " P");
        }
    }
    JQ::Fade(GetControl("panel"), 0, 1, 0.5f);
}

void Menu_EndLevel::Next_Click() {
    Close();
    if (Game::current) Game::current->NextLevel();
}

void Menu_EndLevel::Again_Click() {
    Ads::ShowVideo(AdsZone::rewardedVideo, [this](AdsResult) {
        // The answer may come after this menu is gone. OnDestroy clears current, so this pointer
        // test must precede the use of the menu.
        if (current != this) return;
        Close();
        if (Game::current) Game::current->RestartLevel();
    });
}

void Menu_EndLevel::Exit_Click() {
    // Leaving here bypasses the final screen, where the score would otherwise be kept, so it is
    // saved before the scene goes.
    Menu_EndGame::SaveScore();
    engine::Scenes::Load("menu");
}
