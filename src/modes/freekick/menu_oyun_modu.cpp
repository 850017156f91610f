/*
 * Lets the player pick one of three set-piece modes and starts the match in it. The window closes
 * itself on waking; each showing fades the panel in and writes what a save and a goal are worth
 * per mode at the current difficulty. A pick stores the mode, fixes the Score table and swaps this
 * window for Menu_Oyun, whose StartGame runs from the callback handed to ScenePass.
 */
#include "modes/freekick/menu_oyun_modu.h"

#include <string>

#include "core/settings.h"
#include "modes/freekick/menu_oyun.h"
#include "modes/freekick/score.h"
#include "ui/framework/control_values.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/jq.h"
#include "ui/framework/scene_pass.h"

Menu_OyunModu* Menu_OyunModu::current = nullptr;

namespace {

// Hard stands in while no settings object exists, so the XP shown and the table fixed at the start
// agree.
GameLevel CurrentLevel() {
    return Settings::current ? Settings::current->gameLevel : GameLevel::hard;
}

}  // namespace

void Menu_OyunModu::OnAwake() {
    current = this;
    Close();
}

void Menu_OyunModu::OnStart() {
    btn_1 = GetControl("btn_1");
    btn_2 = GetControl("btn_2");
    btn_3 = GetControl("btn_3");
    const std::pair<Control*, GameMode> choices[] = {
        {btn_1, GameMode::penalty}, {btn_2, GameMode::freeKick}, {btn_3, GameMode::dribbling}};
    for (const auto& [button, mode] : choices) {
        AddClick(button, [this, mode = mode](const engine::gui::PointerEvent&) {
            SetGameModeAndStart(mode);
        });
    }
}

void Menu_OyunModu::OnShow() {
    JQ::Fade(GetControl("panel"), 0, 1, 0.5f);
    ShowXPValues(1, GameMode::penalty);
    ShowXPValues(2, GameMode::freeKick);
    ShowXPValues(3, GameMode::dribbling);
}

// The id picks the labels by name: 2 fills "xp def 2" and "xp off 2", which both read 3 for free
// kicks on hard.
void Menu_OyunModu::ShowXPValues(int id, GameMode mode) {
    const GameLevel level = CurrentLevel();
    const std::string i = std::to_string(id);
    SetTextChild(GetControl("xp def " + i), "Def. XP : " + std::to_string(Score::BuildScore(
                                                               level, mode, ScoreType::defensive)));
    SetTextChild(GetControl("xp off " + i), "Off. XP : " + std::to_string(Score::BuildScore(
                                                               level, mode, ScoreType::offensive)));
}

void Menu_OyunModu::SetGameModeAndStart(GameMode mode) {
    Game::mode = mode;
    Score::Initialize(CurrentLevel(), mode);
    Close();
    if (Menu_Oyun::current) Menu_Oyun::current->Show();
    // The callback looks the match screen up again when it runs, so a null current by then skips
    // the start.
    ScenePass::Show([] {
        if (Menu_Oyun::current) Menu_Oyun::current->StartGame();
    });
}

void Menu_OyunModu::OnDestroy() {
    if (current == this) current = nullptr;
}

Menu_OyunModu* AddModeScreen(engine::Scene& scene, engine::gui::Stage& stage) {
    return AddScreen<Menu_OyunModu>(scene, stage, "ui/menu_oyun_modu", "Menu_OyunModu");
}
