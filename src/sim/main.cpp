// setpiece-sim: plays careers headless through the game's own competition code.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/data_file.h"
#include "core/scratch_folder.h"
#include "data/reference_tables.h"
#include "engine/content_faults.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "math/random.h"
#include "sim/commands.h"

namespace {

int Failed(const std::string& message) {
    std::fprintf(stderr, "setpiece-sim: %s\n", message.c_str());
    return 1;
}

int Run(const SimOptions& o) {
    if (o.command == "fixture") return SimCommands::Fixture(o);
    if (o.command == "league") return SimCommands::League(o);
    if (o.command == "cup") return SimCommands::Cup(o);
    if (o.command == "draw") return SimCommands::Draw(o);
    if (o.command == "advance") return SimCommands::Advance(o);
    return SimCommands::Saves(o);
}

}  // namespace

int main(int argc, char** argv) {
    ParsedOptions parsed = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok) {
        std::fprintf(stderr, "setpiece-sim: %s\n\n%s", parsed.error.c_str(), parsed.usage.c_str());
        return 2;
    }
    if (parsed.help) {
        std::printf("%s", parsed.usage.c_str());
        return 0;
    }
    const SimOptions& o = parsed.options;
    // Progress goes to stdout; only problems reach stderr.
    engine::log::SetSink([](engine::log::Level level, const std::string& text) {
        if (level != engine::log::Level::Info)
            std::fprintf(stderr, "setpiece-sim: %s\n", text.c_str());
    });
    Geom::Seed(static_cast<uint32_t>(o.seed.value_or(std::random_device{}())));

    // Only careers are saved; the other commands get no directory at all, so they create none.
    const bool saves = o.command == "league" || o.command == "cup";
    // Careers played without --data-dir go to a scratch folder, never over the player's own
    // saves.
    std::optional<ScratchFolder> scratch;
    std::string dataDir = o.dataDir;
    if (dataDir.empty() && saves) {
        scratch.emplace(std::filesystem::temp_directory_path().string(), "setpiece-sim");
        dataDir = scratch->path();
        if (dataDir.empty()) return Failed("no scratch folder for the career");
    }
    const bool storage = !dataDir.empty() || o.command == "saves";
    DataFile::Configure(storage ? DataFile::DesktopPlatform(dataDir) : DataFile::Platform{});

    if (!o.assetsDir.empty()) {
        std::vector<std::filesystem::path> roots = engine::resources::DefaultSearchRoots();
        roots.insert(roots.begin(), o.assetsDir);
        engine::resources::SetSearchRoots(std::move(roots));
    }
    // The reference data is read whole first: a damaged file ends the run before any save.
    ReferenceTables::Get();
    if (!engine::content::Faults().empty()) return Failed("the reference data is damaged");

    const int status = Run(o);
    // Whichever part of the run saw a write fail, a script must not read success.
    if (int lost = DataFile::FailedWrites(); lost > 0) {
        std::fprintf(stderr, "setpiece-sim: %d career record write(s) failed\n", lost);
        return status == 0 ? 1 : status;
    }
    return status;
}
