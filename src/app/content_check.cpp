/*
 * Puts the game's content through the game's own loaders, so that damage shows before play.
 * ReadFiles loads the data and drops the results, while TourScenes runs real frames of the menus,
 * a friendly and the challenge. Neither gives a verdict: the count returned says how much was
 * read, not whether it was sound.
 */
#include "app/content_check.h"

#include <filesystem>
#include <set>
#include <string>

#include "content/players/footballer.h"
#include "content/textures/design_tables.h"
#include "data/reference_tables.h"
#include "engine/animation/animation_library.h"
#include "engine/app_loop.h"
#include "engine/gui/layout_loader.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "match/game.h"
#include "match/goal_layout.h"
#include "modes/challenge/game2_scene.h"
#include "modes/challenge/level_table.h"
#include "modes/freekick/friendly_setup.h"
#include "modes/freekick/game1_scene.h"
#include "stadium/stadium_data.h"
#include "stadium/stadium_scene.h"
#include "ui/screens/menu_scene.h"

namespace content_check {
namespace {

// Long enough for every screen and the match's first turn to be built and started.
constexpr int kMenuTicks = 60;
constexpr int kMatchTicks = 240;

// Resource paths ("ui/menu_ana") of the files in a folder of any search root, once each.
std::set<std::string> FilesIn(const std::string& folder, const std::string& extension) {
    // A file found under two roots gives the same path, so the set keeps it once. A root without
    // the folder sets the error code and adds nothing.
    std::set<std::string> paths;
    for (const std::filesystem::path& root : engine::resources::SearchRoots()) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, error)) {
            if (entry.path().extension() != extension) continue;
            paths.insert(folder + "/" + entry.path().stem().string());
        }
    }
    return paths;
}

}  // namespace

int ReadFiles() {
    int files = 0;
    for (const std::string& layout : FilesIn("ui", ".json")) {
        engine::gui::LoadLayout(layout);
        ++files;
    }
    ReferenceTables::Get();
    files += 4;
    for (const std::string& design : FilesIn("textures", ".json")) {
        // The table is asked for without its folder: "textures/kit" becomes "kit".
        Textures::DesignTable(design.substr(design.find('/') + 1));
        ++files;
    }
    LoadStadiumData(kStadiumDataPath);
    LoadGoalLayout();
    LoadLevelTable();
    // One for each of the three loads above; this count is kept by hand.
    files += 3;
    for (Players::Role role : {Players::Role::Field, Players::Role::Keeper}) {
        engine::animations::LoadController(Players::ControllerPath(role));
        ++files;
    }
    return files;
}

void TourScenes(engine::AppLoop& loop) {
    engine::Scenes::Load(kMenuSceneName);
    for (int i = 0; i < kMenuTicks && !loop.quitRequested(); ++i) loop.RunFrame();
    // If the friendly cannot be set up, the tour skips it and goes on to the challenge.
    if (SetupFriendly(0, 0, true)) {
        Game::scene = kGame1SceneName;
        engine::Scenes::Load(kStadiumSceneName);
        for (int i = 0; i < kMatchTicks && !loop.quitRequested(); ++i) loop.RunFrame();
    }
    // Both matches load the same stadium scene, so Game::scene must be set before the load to tell
    // them apart. After a quit request no further frames run here.
    Game::scene = kGame2SceneName;
    Game::mode = GameMode::shootout;
    engine::Scenes::Load(kStadiumSceneName);
    for (int i = 0; i < kMatchTicks && !loop.quitRequested(); ++i) loop.RunFrame();
}

}  // namespace content_check
