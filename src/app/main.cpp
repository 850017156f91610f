// setpiece: parses the command line, opens the window (or the offscreen surface) and the
// renderer unless headless, runs the frame loop.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/player_preview.h"
#include "app/render_demo.h"
#include "app/screens_preview.h"
#include "app/stadium_preview.h"
#include "app/ui_demo.h"
#include "content/sounds/register.h"
#include "content/textures/register.h"
#include "core/app.h"
#include "core/data_file.h"
#include "core/settings.h"
#include "engine/app_loop.h"
#include "engine/audio/audio_output.h"
#include "engine/engine_options.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "engine/sdl_input.h"
#include "engine/window.h"
#include "match/geom_random.h"

int main(int argc, char** argv) {
    engine::CommandLine commandLine("setpiece");
    engine::EngineOptions options;
    engine::AddEngineOptions(commandLine, options);
    // Game options are added to commandLine here.
    // Until the menus exist, the previews are the scenes a run can open on.
    std::string firstScene;
    auto opensOn = [&firstScene](const char* scene) {
        return [&firstScene, scene] { firstScene = scene; };
    };
    commandLine.AddFlag("--render-demo", "show the renderer's demo scene",
                        opensOn(render_demo::kSceneName));
    commandLine.AddFlag("--stadium-preview", "show the stadium's meshes",
                        opensOn(stadium_preview::kSceneName));
    commandLine.AddFlag("--player-preview", "show footballers in their kits",
                        opensOn(player_preview::kSceneName));
    commandLine.AddFlag("--screens-preview", "show the match screens",
                        opensOn(screens_preview::kSceneName));
    commandLine.AddFlag("--ui-demo", "show the menu framework's gallery",
                        opensOn(ui_demo::kSceneName));
    std::optional<int64_t> uiDemoTab;
    commandLine.AddOption("--ui-demo-tab", "N", "open the gallery on tab N and run its overlay",
                          engine::option::Integer(uiDemoTab, 0, 3));

    const engine::CommandLine::Result parsed = commandLine.Parse(argc, argv);
    if (!parsed.ok) {
        std::fprintf(stderr, "setpiece: %s\n\n%s", parsed.error.c_str(),
                     commandLine.Usage().c_str());
        return 2;
    }
    if (parsed.helpRequested) {
        std::printf("%s", commandLine.Usage().c_str());
        return 0;
    }

    const uint64_t seed = engine::ChooseSeed(options);
    engine::log::Info("seed " + std::to_string(seed));
    Geom::Seed(static_cast<uint32_t>(seed));
    App::Initialize();
    DataFile::Configure(DataFile::DesktopPlatform(options.dataDir));
    // The settings are read where the menu scene will read them once it exists.
    if (Status loaded = Settings::Load(); !loaded.ok()) {
        engine::log::Warning("settings could not be saved: " + loaded.message());
    }

    if (options.headless && !options.screenshotPath.empty()) {
        std::fprintf(stderr, "setpiece: --screenshot needs a renderer; drop --headless\n");
        return 2;
    }

    // Declared before the loop: scene objects, which the loop frees, may hold GPU objects.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::SdlInput> input;
    // Steps the physics of the loaded scenes at each fixed step, headless or not.
    engine::Physics physics;
    engine::AppLoop loop(engine::LoopSettingsFor(options));
    loop.SetPhysics(&physics);
    int exitCode = 0;
    if (!options.headless) {
        std::string error;
        window = engine::Window::Open({"Setpiece", options.windowSize, options.offscreen}, error);
        if (!window) {
            std::fprintf(stderr,
                         "setpiece: cannot open a window (%s); use --headless to run without one\n",
                         error.c_str());
            return 1;
        }
        renderer = std::make_unique<engine::Renderer>(*window);
        input = std::make_unique<engine::SdlInput>(*window);
        loop.SetInput(input.get());
        loop.SetRenderer(renderer.get());
        if (!options.screenshotPath.empty()) {
            // The run ends with the screenshot; a failed one fails the run.
            renderer->CaptureScreenshot(options.screenshotPath, options.screenshotFrame.value_or(0),
                                        [&exitCode](bool written) {
                                            if (!written) exitCode = 1;
                                            engine::AppLoop::RequestQuit();
                                        });
        }
    }
    Sounds::RegisterSoundGenerators();
    RegisterTextureGenerators();
    // Offscreen runs make pictures for tests and reviews; they need no sound device.
    engine::audio::Open(options.headless || options.offscreen);

    render_demo::Register();
    stadium_preview::Register();
    player_preview::Register();
    engine::Scenes::Register("startup", [](engine::Scene&) {});
    ui_demo::Register(renderer.get(), int(uiDemoTab.value_or(0)));
    screens_preview::Register(renderer.get());
    if (firstScene.empty()) {
        // A window opens on the stadium rather than on nothing.
        firstScene = options.headless ? "startup" : stadium_preview::kSceneName;
    }
    engine::Scenes::Load(firstScene);
    loop.Run();
    engine::audio::Close();
    return exitCode;
}
