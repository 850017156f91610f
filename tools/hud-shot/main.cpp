// hud-shot OUT_DIR [--size WxH] [--mode penalty|freeKick|dribbling]: pictures of the match HUD
// over the stadium, rendered offscreen, for people to look at. A friendly between two clubs is
// staged through the HUD's own operations and photographed at each moment:
//   hud_intro.png    the intro panel         hud_turn.png     the user's shot, timer running
//   hud_defence.png  the rival's shot        hud_goal.png     goal banner and XP badge
//   hud_extra.png    the extra-time banner   hud_paused.png   the pause screen
// Exit status: 0 when every picture was written, 1 when a window or a file failed, 2 on bad
// arguments.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/meshes/stadium_layout.h"
#include "content/meshes/stadium_view.h"
#include "content/sounds/register.h"
#include "content/textures/register.h"
#include "context/team.h"
#include "engine/animation/animator.h"
#include "engine/app_loop.h"
#include "engine/audio/audio_output.h"
#include "engine/gui/gui_renderer.h"
#include "engine/gui/stage.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/window.h"
#include "match/ball.h"
#include "match/gk_controller.h"
#include "match/player_controller.h"
#include "modes/freekick/friendly_setup.h"
#include "modes/freekick/match_hud_builder.h"
#include "modes/freekick/menu_oyun.h"
#include "modes/freekick/score.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/jq.h"
#include "ui/framework/scene_pass.h"

namespace {

struct Options {
    std::filesystem::path outDir;
    glm::ivec2 size{1280, 720};
    GameMode mode = GameMode::penalty;
};

bool ParseArgs(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &options.size.x, &options.size.y) != 2) {
                return false;
            }
        } else if (arg == "--mode" && i + 1 < argc) {
            const std::string mode = argv[++i];
            if (mode == "penalty") {
                options.mode = GameMode::penalty;
            } else if (mode == "freeKick") {
                options.mode = GameMode::freeKick;
            } else if (mode == "dribbling") {
                options.mode = GameMode::dribbling;
            } else {
                return false;
            }
        } else if (options.outDir.empty()) {
            options.outDir = arg;
        } else {
            return false;
        }
    }
    return !options.outDir.empty() && options.size.x > 0 && options.size.y > 0;
}

// Bodies stand where a penalty puts them; the rest wait out of sight.
void PlaceBodies() {
    for (Team* team : {Game::homeTeam.get(), Game::awayTeam.get()}) {
        if (!team) continue;
        for (PlayerController* p : team->players) p->SetPosition({0, -50, 0});
        if (team->gkPlayer) team->gkPlayer->SetPosition({0, -50, 0});
    }
    auto stand = [](BasePlayerController* body, glm::vec3 at, glm::vec3 facing) {
        if (!body) return;
        body->SetPosition(at);
        body->SetLookDirection(facing);
        if (body->mAnimator) body->mAnimator->enabled = true;
    };
    GkController* keeper = Game::awayTeam ? Game::awayTeam->gkPlayer : nullptr;
    PlayerController* shooter =
        Game::homeTeam && !Game::homeTeam->players.empty() ? Game::homeTeam->players[0] : nullptr;
    stand(keeper, {54.4f, 0, 0}, {-1, 0, 0});
    stand(shooter, {41.5f, 0, -1.2f}, {1, 0, 0.3f});
    GkController::SetCurrent(keeper);
    PlayerController::SetCurrent(shooter);
    if (Ball::current) Ball::current->SetPosition({44, Ball::radius, 0});
}

// Three shots each, the home side a goal up.
void PlayThreeEach() {
    const int scored[2][3] = {{1, 0, 1}, {0, 1, 0}};
    int side = 0;
    for (Team* team : {Game::homeTeam.get(), Game::awayTeam.get()}) {
        for (int i = 0; i < 3 && i < int(team->players.size()); ++i) {
            team->players[size_t(i)]->shot = 1;
            team->players[size_t(i)]->score = scored[side][i];
            team->score += scored[side][i];
        }
        team->shotCount = 3;
        ++side;
    }
}

struct Moment {
    const char* name;
    float wait;  // seconds from the previous picture to staging this one
    std::function<void(Menu_Oyun&)> stage;
    float after;  // seconds from staging to the picture
};

int Frames(float seconds) {
    return int(seconds / 0.02f + 0.5f);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArgs(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: hud-shot OUT_DIR [--size WxH] "
                     "[--mode penalty|freeKick|dribbling]\n");
        return 2;
    }
    std::filesystem::create_directories(options.outDir);

    std::string error;
    std::unique_ptr<engine::Window> window =
        engine::Window::Open({"hud-shot", options.size, true}, error);
    if (!window) {
        std::fprintf(stderr, "hud-shot: cannot open an offscreen window (%s)\n", error.c_str());
        return 1;
    }
    engine::Renderer renderer(*window);
    engine::gui::Stage stage;
    // No input source reports the window, so the stage is told its shape here.
    stage.SetScreenSize(options.size);
    engine::gui::GuiRenderer gui(stage);
    renderer.AddOverlay(&gui);
    engine::Physics physics;
    engine::LoopSettings settings;
    settings.fixedFrameDelta = 0.02;
    engine::AppLoop loop(settings);
    loop.SetPhysics(&physics);
    loop.SetRenderer(&renderer);
    Sounds::RegisterSoundGenerators();
    RegisterTextureGenerators();
    RegisterBallTemplate();
    engine::audio::Open(true);

    if (!SetupFriendly(1, 12, true)) return 1;
    Score::Initialize(GameLevel::hard, options.mode);
    Menu_Oyun* hud = nullptr;
    engine::Scenes::Register("hud shot", [&](engine::Scene& scene) {
        static const Meshes::StadiumMeshes meshes = Meshes::BuildStadiumMeshes();
        Meshes::AddStadium(scene, meshes);
        Meshes::AddStadiumCamera(scene, Meshes::MatchView());
        Meshes::AddStadiumLight(scene);
        engine::Object* host = scene.CreateObject("gui");
        host->AddComponent<GuiHost>(stage);
        host->AddComponent<JQ>();
        hud = AddMatchHud(scene, stage);
        CreateWindowObject(scene, stage, "ui/scene_pass")->AddComponent<ScenePass>();
        Ball::Create(scene, 1, true);
    });
    engine::Scenes::Load("hud shot");

    const std::vector<Moment> moments = {
        {"intro", 0, [](Menu_Oyun&) { PlaceBodies(); }, 1.9f},
        {"turn", 3.6f,
         [&options](Menu_Oyun& h) {
             Game::mode = options.mode;
             h.Show();
             h.StartGame();
             PlayThreeEach();
             h.UpdateScoreBoard();
             h.UpdatePlayerPanels();
             h.AddScore(ScoreType::offensive);
             h.StartTimer(8, nullptr);
         },
         1.5f},
        {"defence", 3,
         [](Menu_Oyun& h) {
             GkController::SetCurrent(Game::homeTeam->gkPlayer);
             PlayerController::SetCurrent(Game::awayTeam->players[3]);
             h.UpdatePlayerPanels();
             h.StartTimer(8, nullptr);
             h.ShowControls(true);
         },
         2.1f},
        {"goal", 0,
         [](Menu_Oyun& h) {
             h.ShowControls(false);
             h.ShowGoal();
             h.AddScore(ScoreType::defensive);
         },
         0.4f},
        {"extra", 4.5f, [](Menu_Oyun& h) { h.ShowExtraTime(); }, 2.1f},
        // Paused while the next turn is being set up under the cover.
        {"paused", 0,
         [](Menu_Oyun& h) {
             ScenePass::Show(nullptr);
             h.Pause_Click();
         },
         1.2f},
    };

    // The first frames build the scene and start the HUD.
    loop.RunFrame();
    loop.RunFrame();
    int exitCode = 0;
    for (const Moment& moment : moments) {
        for (int i = 0; i < Frames(moment.wait); ++i) loop.RunFrame();
        if (!hud) return 1;
        moment.stage(*hud);
        const std::string file = options.outDir / (std::string("hud_") + moment.name + ".png");
        bool taken = false;
        renderer.CaptureScreenshot(
            file, engine::Time::frameCount() + Frames(moment.after), [&](bool written) {
                taken = true;
                std::printf("%s %s\n", written ? "wrote" : "FAILED", file.c_str());
                if (!written) exitCode = 1;
            });
        while (!taken) loop.RunFrame();
    }
    engine::audio::Close();
    return exitCode;
}
