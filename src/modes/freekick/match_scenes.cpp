/*
 * Registers builders for the two match scenes by name; in the second, the GUI host comes first
 * because the scene's builder takes its stage.
 */
#include "modes/freekick/match_scenes.h"

#include "engine/scene.h"
#include "modes/freekick/game1_scene.h"
#include "stadium/stadium_scene.h"
#include "ui/framework/game_gui.h"

void RegisterMatchScenes() {
    engine::Scenes::Register(kStadiumSceneName, BuildStadiumScene);
    engine::Scenes::Register(kGame1SceneName, [](engine::Scene& scene) {
        game_gui::AddHost(scene);
        BuildGame1Scene(scene, game_gui::stage());
        game_gui::AddOverlays(scene);
    });
}
