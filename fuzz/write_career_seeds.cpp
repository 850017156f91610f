// career_fuzz_seeds OUT_DIR: plays careers with the career runner and writes the data directory
// at chosen moments as career fuzz inputs: league seasons early and finished, a club cup after
// its league, national cups in their play-offs, their final tournament and after elimination.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "career_input.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "engine/log.h"
#include "match/geom_random.h"
#include "sim/career_runner.h"

namespace fs = std::filesystem;

namespace {

// One career to play and the moments at which to save it. A period of 0 chooses the national cup
// path in Play, and the cup field is then not read.
struct Scenario {
    const char* name;
    const char* code;
    ResultPolicy policy;
    int period;           // a league's; 0 for a national-team cup
    const char* cup;      // the club cup after the league, or nullptr
    std::set<int> after;  // snapshots after these matches; the end is always written
};

// Packs the directory's entries into one fuzz input. It does not descend into subfolders.
std::vector<uint8_t> Snapshot(const fs::path& dir) {
    std::vector<SaveFile> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files.push_back({entry.path().filename().string(),
                         {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
    }
    // Directory order is unspecified; sorting by name makes the same saves give the same input
    // bytes.
    std::sort(files.begin(), files.end(),
              [](const SaveFile& a, const SaveFile& b) { return a.name < b.name; });
    return WriteCareerInput(files);
}

void Write(const fs::path& out, const std::string& name, const std::vector<uint8_t>& bytes) {
    // The temporary stream is closed at the end of the statement, so the file is complete when
    // Write returns.
    std::ofstream(out / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Plays one scenario to its end and returns the first status that is not ok. The runner's callback
// takes the snapshots along the way.
Status Play(const Scenario& s, CareerRunner& runner) {
    DataOrgPtr org = DataManager::CreateOrg(s.code);
    auto teams = org->takim_tur == TeamType::national
                     ? DataManager::CreateTeams(TeamType::national, org->bolge)
                     : DataManager::CreateTeams(org->id);
    // Picks the team a third of the way down the list: index 6 of 20, index 0 of 2. The list must
    // not be empty.
    DataTeamPtr team = teams[teams.size() / 3];
    team->DefineOrg(org->num);
    if (s.period == 0) {
        if (Status started = runner.StartNationalCup(org, team); !started.ok()) return started;
        return runner.PlayTournament();
    }
    if (Status started = runner.StartLeague(org, team, s.period); !started.ok()) return started;
    if (Status season = runner.PlayLeagueSeason(); !season.ok()) return season;
    if (!s.cup) return Status::Ok();
    std::string why;
    Status saved = Status::Ok();
    // A refusal has two sources: a status that is not ok is passed on as it stands, otherwise the
    // reason text becomes the error.
    if (!runner.EnterClubCup(s.cup, &why, &saved)) {
        return saved.ok() ? Status::Error(why) : saved;
    }
    return runner.PlayTournament();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: career_fuzz_seeds OUT_DIR\n");
        return 2;
    }
    engine::log::SetQuiet(true);
    const fs::path out = argv[1];
    fs::create_directories(out);
    const Scenario scenarios[] = {
        {"league-early", "GL", ResultPolicy::random, 1, nullptr, {3}},
        {"league-then-cup", "EPL", ResultPolicy::win, 1, "CL", {19, 23}},
        {"cup-won", "EU16", ResultPolicy::win, 0, nullptr, {1, 4, 7}},
        {"cup-lost", "RU18", ResultPolicy::lose, 0, nullptr, {}},
        {"cup-random", "CA16", ResultPolicy::random, 0, nullptr, {2, 6}},
    };
    // This working folder lies inside OUT_DIR and is wiped, so a "career" folder already there is
    // lost.
    const fs::path dir = out / "career";
    for (const Scenario& s : scenarios) {
        // Each scenario starts from an empty folder, or its snapshots would also hold saves of the
        // one before.
        fs::remove_all(dir);
        fs::create_directories(dir);
        DataFile::Configure(DataFile::DesktopPlatform(dir.string()));
        // Reseeding for each scenario keeps its Geom random numbers independent of how many the
        // earlier ones drew.
        Geom::Seed(17);
        CareerRunner runner(s.policy);
        // Runs while Play is still going, so the snapshot catches the saves in mid-career. After
        // match 3 the first scenario writes "league-early-3", and at its end "league-early-end".
        // The captured references stay valid because the runner and the scenario outlive the call
        // to Play.
        runner.onMatch = [&](const PlayedMatch&) {
            const int n = runner.matchesPlayed();
            if (s.after.count(n))
                Write(out, std::string(s.name) + "-" + std::to_string(n), Snapshot(dir));
        };
        if (Status played = Play(s, runner); !played.ok()) {
            std::fprintf(stderr, "%s: %s\n", s.name, played.message().c_str());
            return 1;
        }
        Write(out, std::string(s.name) + "-end", Snapshot(dir));
    }
    // The working folder must not stay among the seeds, where it is not an input itself.
    fs::remove_all(dir);
    DataFile::Configure({});
    return 0;
}
