// setpiece: parses the command line, opens the window unless headless, runs the frame loop.

#include <cstdio>
#include <memory>
#include <string>

#include "content/sounds/register.h"
#include "content/textures/register.h"
#include "core/app.h"
#include "core/data_file.h"
#include "core/settings.h"
#include "engine/app_loop.h"
#include "engine/audio/audio_output.h"
#include "engine/engine_options.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sdl_input.h"
#include "engine/window.h"
#include "match/geom_random.h"

int main(int argc, char** argv) {
    engine::CommandLine commandLine("setpiece");
    engine::EngineOptions options;
    engine::AddEngineOptions(commandLine, options);
    // Game options are added to commandLine here.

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

    engine::AppLoop loop(engine::LoopSettingsFor(options));
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::SdlInput> input;
    if (!options.headless) {
        std::string error;
        window = engine::Window::Open({}, error);
        if (!window) {
            std::fprintf(stderr,
                         "setpiece: cannot open a window (%s); use --headless to run without one\n",
                         error.c_str());
            return 1;
        }
        input = std::make_unique<engine::SdlInput>(*window);
        loop.SetInput(input.get());
        loop.SetRenderer(window.get());
    }
    Sounds::RegisterSoundGenerators();
    RegisterTextureGenerators();
    engine::audio::Open(options.headless);

    engine::Scenes::Register("startup", [](engine::Scene&) {});
    engine::Scenes::Load("startup");
    loop.Run();
    engine::audio::Close();
    return 0;
}
