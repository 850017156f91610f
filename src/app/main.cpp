// setpiece: parses the command line, opens the window (or the offscreen surface) and the
// renderer unless headless, runs the frame loop.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/content_check.h"
#include "app/frame_profiling.h"
#include "app/init.h"
#include "app/match_bot.h"
#include "app/player_preview.h"
#include "app/render_demo.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "app/stadium_preview.h"
#include "app/ui_demo.h"
#include "content/sounds/register.h"
#include "content/textures/register.h"
#include "core/app.h"
#include "core/data_file.h"
#include "core/settings.h"
#include "data/data_manager.h"
#include "engine/app_loop.h"
#include "engine/audio/audio_output.h"
#include "engine/engine_options.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/sdl_input.h"
#include "engine/window.h"
#include "match/game.h"
#include "match/geom_random.h"
#include "math/cosmetic_random.h"
#include "modes/challenge/game2_scene.h"
#include "modes/freekick/friendly_setup.h"
#include "modes/freekick/game1_scene.h"
#include "modes/freekick/match_scenes.h"
#include "services/ads.h"
#include "services/board.h"
#include "services/test_ads.h"
#include "stadium/stadium_scene.h"
#include "ui/framework/game_gui.h"
#include "ui/screens/menu_ayarlar.h"
#include "ui/screens/menu_scene.h"

namespace {

// Registers by name the scenes that the Scenes::Load at the end of main can open. "startup" is the
// one opened when no option has chosen another; its Init object then loads the menu after one
// frame of the loading overlay.
void RegisterGameScenes() {
    engine::Scenes::Register("startup", [](engine::Scene& scene) {
        game_gui::AddHost(scene);
        scene.CreateObject("init")->AddComponent<Init>();
        game_gui::AddOverlays(scene);
    });
    engine::Scenes::Register(kMenuSceneName, BuildMenuScene);
    RegisterMatchScenes();
    RegisterChallengeScene();
}

// "HOME AWAY": club ids, 0 for a random club.
engine::CommandLine::Parser QuickMatchIds(std::optional<QuickMatch>& target) {
    // The parser keeps a reference to the target, so the optional must outlive the command line's
    // Parse. It returns an error text on failure and nullopt on success.
    return [&target](std::string_view text) -> std::optional<std::string> {
        // Starts from what is already there, so a side set by an earlier --as is kept when the ids
        // arrive after it.
        QuickMatch match = target.value_or(QuickMatch{});
        const size_t space = text.find(' ');
        std::optional<int64_t> home, away;
        // Each Integer parser returns an error text for bad input, so a filled optional here means
        // failure. The upper bound keeps both ids within int, which makes the casts below
        // lossless. "12 0" gives home 12 and a random away side.
        if (engine::option::Integer(home, 0, 1 << 30)(text.substr(0, space)) ||
            engine::option::Integer(away, 0, 1 << 30)(text.substr(space + 1))) {
            return "expected two team ids (0 for a random one)";
        }
        match.homeId = int(*home);
        match.awayId = int(*away);
        // Written only after both ids have passed, so a refused text leaves the target as it was.
        target = match;
        return std::nullopt;
    };
}

// Returns the reason the pairing cannot be played, or nullopt when it can. It looks teams up
// through DataManager, so main calls it after the data directory and the search roots are set.
std::optional<std::string> UnplayableQuickMatch(const QuickMatch& match) {
    DataTeamPtr teams[2];
    for (int side = 0; side < 2; ++side) {
        const int id = side == 0 ? match.homeId : match.awayId;
        // A random side has no team to look up yet; its entry stays null, which also skips the
        // club against national team test below.
        if (id == 0) continue;
        teams[side] = DataManager::CreateTeam(id);
        if (!teams[side]) return "no team has the id " + std::to_string(id);
    }
    // The test against 0 comes first because two random sides carry equal ids and are still a
    // valid pairing.
    if (match.homeId != 0 && match.homeId == match.awayId) return "a team cannot play itself";
    if (teams[0] && teams[1] && teams[0]->tur != teams[1]->tur)
        return "a club cannot play a national team";
    return std::nullopt;
}

// The script's commands, or the process exit status when it cannot run: 2 for a file that
// cannot be read, 1 for a bad line (said as "script FILE:LINE: ...").
std::variant<std::vector<ScriptCommand>, int> ReadScript(const std::string& path) {
    // Binary mode hands the parser the file's bytes as they are, without line-end translation on
    // platforms that do it.
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An empty file is not a read failure: it goes on to the parser like any other text.
    if (!in.is_open() || in.bad()) {
        std::fprintf(stderr, "setpiece: --script: %s cannot be read\n", path.c_str());
        return 2;
    }
    Script script = Script::Parse(text);
    if (script.error) {
        std::fprintf(stderr, "script %s:%d: %s\n", path.c_str(), script.error->line,
                     script.error->message.c_str());
        return 1;
    }
    // The explicit move is needed because a member of a local is not moved from on return by
    // itself; without it the command list would be copied into the variant.
    return std::move(script.commands);
}

}  // namespace

// Runs in a fixed order: declare options, parse, set seeds and paths, refuse options that clash,
// build window and loop, read the content, choose the first scene, run. Status 2 stands for a
// command line that cannot be used or a script that cannot be read; 1 for a bad script line or a
// run that failed. The checks on options come before the window opens, so a refused command line
// shows none.
int main(int argc, char** argv) {
    engine::CommandLine commandLine("setpiece");
    engine::EngineOptions options;
    engine::AddEngineOptions(commandLine, options);
    // Game options are added to commandLine here.
    std::optional<uint64_t> cosmeticSeed;
    // Kept apart from the main seed so that the decoration can be varied while the match's own
    // random draws stay the same, or the other way round.
    commandLine.AddOption("--cosmetic-seed", "N",
                          "seed of the decoration's random source: crowd, confetti, menus "
                          "(default: from --seed)",
                          engine::option::Unsigned(cosmeticSeed, engine::kMaxSeed));
    // The previews are scenes a run can open on instead of the menus.
    std::string firstScene;
    // Makes a flag's action: the scene name is held by value, firstScene by reference. When
    // several of these flags are given, the last one parsed wins.
    auto opensOn = [&firstScene](const char* scene) {
        return [&firstScene, scene] { firstScene = scene; };
    };
    commandLine.AddFlag("--render-demo", "show the renderer's demo scene",
                        opensOn(render_demo::kSceneName));
    commandLine.AddFlag("--stadium-preview", "show the stadium's meshes",
                        opensOn(stadium_preview::kSceneName));
    commandLine.AddFlag("--player-preview", "show footballers in their kits",
                        opensOn(player_preview::kSceneName));
    bool checkContent = false;
    commandLine.AddFlag("--check-content",
                        "read every content file and build the menus and a match headless; "
                        "list the faults found (exit 1 when there are any)",
                        [&checkContent] { checkContent = true; });
    commandLine.AddFlag("--ui-demo", "show the menu framework's gallery",
                        opensOn(ui_demo::kSceneName));
    // Selects a tab but does not choose the first scene: the gallery opens on it when --ui-demo is
    // given as well.
    std::optional<int64_t> uiDemoTab;
    commandLine.AddOption("--ui-demo-tab", "N", "open the gallery on tab N and run its overlay",
                          engine::option::Integer(uiDemoTab, 0, 3));

    // Filled by two options, --quick-match and --as, in either order. Each starts from the value
    // the other may have left, and --as alone is enough to ask for a quick match.
    std::optional<QuickMatch> quickMatch;
    bool shotLab = false;
    BotOptions bot;
    commandLine.AddOption("--quick-match", "HOME_ID AWAY_ID",
                          "a friendly between two clubs or two national teams (0: a random one) "
                          "from its start screen",
                          QuickMatchIds(quickMatch));
    commandLine.AddOption("--as", "home|away", "the side the user plays in the quick match",
                          [&quickMatch](std::string_view side) -> std::optional<std::string> {
                              if (side != "home" && side != "away") return "expected home or away";
                              QuickMatch match = quickMatch.value_or(QuickMatch{});
                              match.userIsHome = side == "home";
                              quickMatch = match;
                              return std::nullopt;
                          });
    commandLine.AddOption("--mode", "penalty|freeKick|dribbling",
                          "press this mode when the mode screen opens",
                          [&bot](std::string_view mode) -> std::optional<std::string> {
                              if (mode == "penalty")
                                  bot.mode = GameMode::penalty;
                              else if (mode == "freeKick")
                                  bot.mode = GameMode::freeKick;
                              else if (mode == "dribbling")
                                  bot.mode = GameMode::dribbling;
                              else
                                  return "expected penalty, freeKick or dribbling";
                              return std::nullopt;
                          });
    bool developerKeys = false;
    commandLine.AddFlag("--dev",
                        "developer keys in a match: R resets the turn, S makes the rival shoot, "
                        "X ends the match",
                        [&developerKeys] { developerKeys = true; });
    commandLine.AddFlag("--autoplay", "a bot plays the user's side through the input",
                        [&bot] { bot.autoplay = true; });
    // Left empty when the option is absent, so that the check for --autoplay further down can tell
    // "not given" from a given value equal to the default.
    std::optional<double> defence;
    commandLine.AddOption("--autoplay-defence", "P",
                          "the chance in [0, 1] the bot defends each computer shot (default 0.5)",
                          engine::option::Number(defence, 0, 1));
    std::optional<double> skill;
    commandLine.AddOption("--autoplay-skill", "S",
                          "in the challenge, how close in [0, 1] the bot aims at the targets "
                          "(default 0.8)",
                          engine::option::Number(skill, 0, 1));
    commandLine.AddOption("--result-json", "PATH",
                          "write the match's result there (with --autoplay)",
                          engine::option::Text(bot.resultPath));
    std::string scriptPath;
    commandLine.AddOption("--script", "FILE",
                          "run the file's commands through the input: wait, tap, drag, key, "
                          "play, expect-save, expect-text, screenshot, sleep, quit",
                          engine::option::Text(scriptPath));
    bool challenge = false;
    commandLine.AddFlag("--challenge", "straight into the target challenge",
                        [&challenge] { challenge = true; });
    commandLine.AddFlag("--shot-lab", "straight into a match of the --mode, for looking at shots",
                        [&shotLab] { shotLab = true; });
    commandLine.AddOption("--shot", "\"x,y;x,y;...@ms\"",
                          "swipe this in each of the user's turns: pixels from the ball, y up",
                          [&bot](std::string_view text) -> std::optional<std::string> {
                              // A text such as "0,0;10,200@250" becomes two points swiped in 0.25
                              // seconds. A text that cannot be read leaves the swipe empty, which
                              // is what the next line tests.
                              bot.swipe = ScriptedSwipe::Parse(text);
                              if (!bot.swipe) return "expected at least two x,y points and @ms";
                              return std::nullopt;
                          });

    commandLine.AddOption("--games-service", "local|offline",
                          "the games service signs in to this machine's profile (local, the "
                          "default) or fails every sign-in (offline)",
                          [](std::string_view kind) -> std::optional<std::string> {
                              if (kind != "local" && kind != "offline")
                                  return "expected local or offline";
                              // Set while the command line is parsed, so the choice stands before
                              // any scene is loaded.
                              Board::offline = kind == "offline";
                              return std::nullopt;
                          });

    // Lives in main because Ads is given its address. Being declared before the loop, it is
    // destroyed after it, so scenes freed with the loop can still reach it.
    TestAds testAds;
    commandLine.AddFlag("--test-ads",
                        "each advert is a stand-in card: finished after two seconds, skipped "
                        "when clicked",
                        [&testAds] { Ads::Use(&testAds); });

    // The actions and parsers above run inside this call; until then the locals they write to hold
    // their defaults.
    const engine::CommandLine::Result parsed = commandLine.Parse(argc, argv);
    if (!parsed.ok) {
        std::fprintf(stderr, "setpiece: %s\n\n%s", parsed.error.c_str(),
                     commandLine.Usage().c_str());
        return 2;
    }
    // Help that was asked for goes to standard output with status 0, unlike the usage text after a
    // mistake, which goes to the error stream with status 2.
    if (parsed.helpRequested) {
        std::printf("%s", commandLine.Usage().c_str());
        return 0;
    }

    // A damaged content file stops the game at once, before anything can be saved; the check
    // lists every fault instead. Set before anything reads content.
    int contentFaults = 0;
    engine::content::OnFault([&](const engine::content::Fault& fault) {
        // The increment stands first so that it runs for each fault, whichever side decides the
        // test. With three damaged files a plain run prints one line and a check prints three, but
        // the count is 3 in both, and the exit status depends on it.
        if (contentFaults++ == 0 || checkContent) {
            std::fprintf(stderr, "setpiece: damaged content: %s\n", fault.Describe().c_str());
        }
        if (!checkContent) engine::AppLoop::RequestQuit();
    });

    // Must come before the loop settings, the window and the audio are set up, since they read
    // these options. A fixed step given on the command line is kept; 0.02 fills in when there is
    // none.
    if (checkContent) {
        options.headless = true;
        options.fixedDt = options.fixedDt.value_or(0.02);
    }
    const uint64_t seed = engine::ChooseSeed(options);
    // Logged so that a run started without a chosen seed can be repeated with the same one.
    engine::log::Info("seed " + std::to_string(seed));
    // Geom takes the low 32 bits of the seed, while the bot further down receives all 64.
    Geom::Seed(static_cast<uint32_t>(seed));
    // Without a seed of its own the decoration's is derived from the run's, so one seed fixes
    // both.
    Cosmetic::Seed(cosmeticSeed ? static_cast<uint32_t>(*cosmeticSeed) : Cosmetic::SeedFor(seed));
    App::Initialize();
    App::SetDeveloperKeys(developerKeys);
    // Has to precede Settings::Load below, which needs to know where this run keeps its data.
    DataFile::Configure(DataFile::DesktopPlatform(options.dataDir));
    if (!options.assetsDir.empty()) {
        std::vector<std::filesystem::path> roots = engine::resources::DefaultSearchRoots();
        // The given directory goes in front of the default roots, which stay in the list after it.
        roots.insert(roots.begin(), options.assetsDir);
        engine::resources::SetSearchRoots(std::move(roots));
    }
    // The settings are read before any scene, so every scene starts with them.
    if (Status loaded = Settings::Load(); !loaded.ok()) {
        // A failure here is a warning and not an exit: the run goes on.
        engine::log::Warning("settings could not be saved: " + loaded.message());
    }
    // Comes after the load so that the quality applied is the one in the settings.
    Menu_Ayarlar::UpdateQualitySettings();

    // A bot on its own plays a friendly of two random clubs.
    if (bot.autoplay && !shotLab && !quickMatch && !challenge) quickMatch = QuickMatch{};
    // With --shot-lab alone the default pairing is tested. The test is done here so that a bad id
    // ends the run before a window opens.
    if (quickMatch || shotLab) {
        if (auto error = UnplayableQuickMatch(quickMatch.value_or(QuickMatch{}))) {
            std::fprintf(stderr, "setpiece: --quick-match: %s\n", error->c_str());
            return 2;
        }
    }
    // These options act through the bot's own match, so without --autoplay they would be ignored
    // in silence; the run is refused instead.
    if (!bot.resultPath.empty() && !bot.autoplay) {
        std::fprintf(stderr, "setpiece: --result-json needs --autoplay\n");
        return 2;
    }
    if (defence && !bot.autoplay) {
        std::fprintf(stderr, "setpiece: --autoplay-defence needs --autoplay\n");
        return 2;
    }
    if (skill && !bot.autoplay) {
        std::fprintf(stderr, "setpiece: --autoplay-skill needs --autoplay\n");
        return 2;
    }
    // When the option is absent, the default in BotOptions stands.
    bot.defence = defence.value_or(bot.defence);
    bot.skill = skill.value_or(bot.skill);
    // Overrides any --mode given. The bot uses this mode to tell that it must play the target
    // challenge and not a match of turns.
    if (challenge) bot.mode = GameMode::shootout;
    std::vector<ScriptCommand> script;
    if (!scriptPath.empty()) {
        // The bot and a script would both drive matches through the same MatchBot, so just one of
        // them may be asked for.
        if (bot.autoplay) {
            std::fprintf(stderr,
                         "setpiece: --script plays its matches with play, not --autoplay\n");
            return 2;
        }
        if (!options.screenshotPath.empty()) {
            std::fprintf(stderr,
                         "setpiece: --script takes its pictures with screenshot, not "
                         "--screenshot\n");
            return 2;
        }
        auto read = ReadScript(scriptPath);
        // The int alternative is an exit status, its message already printed; otherwise the
        // variant holds the commands.
        if (const int* status = std::get_if<int>(&read)) return *status;
        script = std::move(std::get<std::vector<ScriptCommand>>(read));
    }
    bot.seed = seed;

    if (auto error = engine::ScreenshotOptionsError(options)) {
        std::fprintf(stderr, "setpiece: %s\n", error->c_str());
        return 2;
    }

    // Declared before the loop: scene objects, which the loop frees, may hold GPU objects.
    std::unique_ptr<engine::Window> window;
    // Destruction runs in reverse order of declaration: after the loop go the input and the
    // renderer, then the window both were built on. Keep the window first.
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::SdlInput> input;
    // Steps the physics of the loaded scenes at each fixed step, headless or not.
    engine::Physics physics;
    engine::AppLoop loop(engine::LoopSettingsFor(options));
    // The loop is given a pointer, so the physics is declared before it and outlives it.
    loop.SetPhysics(&physics);
    int exitCode = 0;
    // A headless run leaves window, renderer and input null; the code below passes those nulls on
    // or tests for them.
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
        loop.SetRenderer(renderer.get());
        if (!options.screenshotPath.empty()) {
            // The run ends with the screenshots; a failed one fails the run.
            renderer->CaptureScreenshot(engine::ScreenshotPlanFor(options),
                                        [&exitCode](bool written) {
                                            // Records the failure in exitCode, which is returned
                                            // after the loop has ended. The quit is requested
                                            // either way, so a failed picture does not leave the
                                            // run going.
                                            if (!written) exitCode = 1;
                                            engine::AppLoop::RequestQuit();
                                        });
        }
    }
    Sounds::RegisterSoundGenerators();
    Sounds::PrepareSounds();
    RegisterTextureGenerators();
    // Offscreen runs make pictures for tests and reviews; they need no sound device.
    engine::audio::Open(options.headless || options.offscreen);

    // The bot passes the window's events on; headless it is the only input. A script passes the
    // bot's on.
    MatchBot matchBot(input.get(), options.windowSize, bot);
    std::optional<ScriptRunner> scriptRunner;
    if (!scriptPath.empty()) {
        // Built in place because the loop keeps its address: it must not be replaced or reset
        // while the loop can still poll it. The loop then polls the script, the script the bot,
        // and the bot the window.
        scriptRunner.emplace(scriptPath, std::move(script), matchBot, renderer.get());
        loop.SetInput(&*scriptRunner);
    } else {
        loop.SetInput(&matchBot);
    }
    // With no window to give a size, the camera is told the one from the options, so that
    // projections to the screen, which the bot's swipes rely on, have a size to work with.
    if (!window) engine::Camera::SetScreenSize(options.windowSize);
    game_gui::Attach(renderer.get());
    FrameProfiling frameProfiling(options.profile, options.profileJson,
                                  window ? &game_gui::stage() : nullptr);
    // Holds a reference to frameProfiling, which stays alive past the Run call below.
    loop.SetFrameEnd([&frameProfiling] { frameProfiling.FrameEnded(); });

    // Goes through the content files once before any scene is loaded. Faults arrive through the
    // handler set above, which merely counts, prints and requests a quit, so the count has to be
    // tested here to stop the run.
    const int contentFiles = content_check::ReadFiles();
    if (contentFaults > 0 && !checkContent) return 1;

    render_demo::Register();
    stadium_preview::Register();
    player_preview::Register();
    ui_demo::Register(renderer.get(), int(uiDemoTab.value_or(0)));
    RegisterGameScenes();
    // The first match wins: the challenge comes before the shot lab, and that before a quick
    // match. Each replaces a preview scene chosen by a flag. With --challenge and --quick-match
    // together, the challenge opens.
    if (challenge) {
        // The challenge opens straight on the stadium, so the scene and modes are set here, before
        // that scene is loaded.
        Game::scene = kGame2SceneName;
        Game::mode = GameMode::shootout;
        Game::matchMode = MatchMode::hs;
        firstScene = kStadiumSceneName;
    } else if (shotLab) {
        // Straight to the stadium: the friendly is set up as the start screen would.
        const QuickMatch match = quickMatch.value_or(QuickMatch{});
        if (!SetupFriendly(match.homeId, match.awayId, match.userIsHome)) return 1;
        Game::scene = kGame1SceneName;
        firstScene = kStadiumSceneName;
    } else if (quickMatch) {
        // Nothing is set up at this point: the pairing is left in pendingQuickMatch and the run
        // opens on the menu scene, not on the stadium.
        pendingQuickMatch = quickMatch;
        firstScene = kMenuSceneName;
    }
    // The check ends here, without the ordinary first scene or Run: the tour is handed the loop
    // itself. Faults met while building scenes add to those from reading the files, and one is
    // enough for status 1.
    if (checkContent) {
        content_check::TourScenes(loop);
        engine::audio::Close();
        if (contentFaults == 0) {
            std::printf("content: %d files read, the menus and a match built: no faults\n",
                        contentFiles);
        }
        return contentFaults == 0 ? 0 : 1;
    }
    engine::Scenes::Load(firstScene.empty() ? "startup" : firstScene);
    loop.Run();
    // Finish stands first in the test so that the figures are written even after an earlier
    // failure. A file that cannot be written turns a status of 0 into 1 and leaves another status
    // alone.
    if (!frameProfiling.Finish() && exitCode == 0) exitCode = 1;
    // Told before its exit code is read at the end, so that the script can take into account that
    // the run is over.
    if (scriptRunner) scriptRunner->RunEnded();
    engine::audio::Close();
    // Faults decide first, then a failed screenshot or profile file, and last the script or,
    // without one, the bot.
    if (contentFaults > 0) return 1;
    if (exitCode != 0) return exitCode;
    return scriptRunner ? scriptRunner->exitCode() : matchBot.exitCode();
}
