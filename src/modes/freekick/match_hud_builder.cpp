/*
 * Builds the HUD window and fills the Menu_Oyun component with the assets it needs: the player
 * template, the keeper and field animator controllers, pictures and sound. The pause screen is
 * added last, and the HUD is returned to the caller.
 */
#include "modes/freekick/match_hud_builder.h"

#include <string>

#include "content/players/footballer.h"
#include "engine/animation/animation_library.h"
#include "engine/audio/audio_source.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/resources.h"
#include "modes/freekick/menu_oyun.h"
#include "modes/freekick/menu_paused.h"
#include "ui/framework/gui_node.h"

namespace {

constexpr int kXpBadges = 5;

}  // namespace

Menu_Oyun* AddMatchHud(engine::Scene& scene, engine::gui::Stage& stage) {
    using engine::resources::LoadTexture;
    // Registration has to come before the Templates::Find call below, which looks the player
    // template up by name.
    Players::RegisterPlayerTemplate();

    engine::Object* hudObject = CreateWindowObject(scene, stage, "ui/menu_oyun");
    hudObject->AddComponent<engine::AudioSource>();
    auto* hud = hudObject->AddComponent<Menu_Oyun>();
    hud->SetScreenName("Menu_Oyun");
    hud->playerObj = engine::Templates::Find(Players::kPlayerTemplate);
    hud->gkAC = engine::animations::LoadController(Players::ControllerPath(Players::Role::Keeper));
    hud->pAC = engine::animations::LoadController(Players::ControllerPath(Players::Role::Field));
    hud->icon_goal = LoadTexture("gui/banner_goal");
    hud->icon_extraTime = LoadTexture("gui/banner_extra_time");
    hud->img_handL = LoadTexture("gui/control_hand_l");
    hud->img_handR = LoadTexture("gui/control_hand_r");
    hud->img_up = LoadTexture("gui/control_up");
    hud->img_left = LoadTexture("gui/control_left");
    hud->img_right = LoadTexture("gui/control_right");
    // The files count from 1 and the vector from 0, so points[0] holds xp_1 and points[4] holds
    // xp_5. Code that picks a badge by number must subtract one.
    for (int n = 1; n <= kXpBadges; ++n) {
        hud->points.push_back(LoadTexture("gui/xp_" + std::to_string(n)));
    }
    hud->clipScore = engine::resources::LoadAudio("sounds/xp");

    AddScreen<Menu_Paused>(scene, stage, "ui/menu_paused", "Menu_Paused");
    return hud;
}
