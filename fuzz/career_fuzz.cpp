// Saved careers with edited values, listed, opened and played to their end as a player would:
// every listed career must open, reach its end within CareerRunner::kMaxMatches, and read back
// sound after each of its matches. The sanitizers catch the rest (overflow, bad access).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "career_input.h"
#include "competition/saved_games.h"
#include "core/data_file.h"
#include "core/scratch_folder.h"
#include "engine/log.h"
#include "match/geom_random.h"
#include "modes/freekick/score.h"
#include "sim/career_runner.h"

namespace fs = std::filesystem;

namespace {

void Expect(bool holds, const char* what, const std::string& detail) {
    if (holds) return;
    std::fprintf(stderr, "career_fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

// The data directory: in memory when it can be, emptied for every input.
std::string DataDirectory() {
    static const ScratchFolder folder = [] {
        // CAREER_FUZZ_LOG=1 shows the game's log lines (why a career is damaged, each match).
        engine::log::SetQuiet(!std::getenv("CAREER_FUZZ_LOG"));
        Score::Initialize(GameLevel::hard, GameMode::freeKick);
        const bool shm = fs::is_directory("/dev/shm");
        return ScratchFolder(shm ? "/dev/shm" : fs::temp_directory_path().string(), "career_fuzz");
    }();
    return folder.path();
}

bool IsRecordFile(const std::string& name) {
    static const std::regex pattern(R"(game_[0-9]+(_2)?|game_fm|game_hs|settings)");
    return std::regex_match(name, pattern);
}

void PlayToTheEnd(const GameData& record, const std::string& file) {
    const SavedGames::Opened opened = SavedGames::Open(record);
    Expect(opened != SavedGames::Opened::damaged, "a listed career does not open", file);
    CareerRunner runner(ResultPolicy::random);
    const Status played =
        opened == SavedGames::Opened::league ? runner.PlayLeagueSeason() : runner.PlayTournament();
    Expect(played.ok(), "a sound career cannot be played to its end",
           file + ": " + played.message());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto files = ParseCareerInput({data, size});
    if (!files) return 0;
    const fs::path dir = DataDirectory();
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    for (const SaveFile& file : *files) {
        if (!IsRecordFile(file.name)) continue;
        std::ofstream(dir / file.name, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.bytes.data()),
                   std::streamsize(file.bytes.size()));
    }
    DataFile::Configure(DataFile::DesktopPlatform(dir.string()));
    Geom::Seed(1);

    const SavedCareers careers = SavedGames::List();
    for (const auto* list : {&careers.leagues, &careers.cups}) {
        for (const SavedCareer& career : *list) {
            const std::string file = GameData::FileName(career.first->org_id, 0);
            PlayToTheEnd(*career.first, file);
            if (career.second) PlayToTheEnd(*career.second, file + "_2");
        }
    }
    return 0;
}
