// gen-reference-data: builds the game's competitions, teams, players and default line-ups
// from world.json and names.json, deterministically for a given seed.
//
//   gen-reference-data [--seed N] [--out DIR] [--data DIR]

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "catalogue.h"
#include "lineups.h"
#include "output.h"
#include "people.h"
#include "rng.h"
#include "short_names.h"
#include "squads.h"
#include "teams.h"

namespace {

constexpr uint64_t kDefaultSeed = 20180614;
constexpr int kFirstClubId = 1;
// Clubs and national teams share one id space, which keys the squads and line-ups, so clubs have
// ids 1 to 300 before the national range begins.
constexpr int kFirstNationalId = 301;
constexpr int kFirstPlayerId = 1;

struct Options {
    uint64_t seed = kDefaultSeed;
    std::filesystem::path out = std::filesystem::path(SETPIECE_CONTENT_DIR) / "datas";
    std::filesystem::path data =
        std::filesystem::path(SETPIECE_CONTENT_DIR).parent_path() / "tools" / "gen-reference-data";
};

// Arguments come in pairs of option and value. The check for a missing value runs before the name
// is compared, so a trailing unknown option is reported as lacking its value. A repeated option
// keeps its last value.
Options parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) throw std::invalid_argument("missing value after " + arg);
        const std::string value = argv[++i];
        if (arg == "--seed")
            o.seed = std::stoull(value);
        else if (arg == "--out")
            o.out = value;
        else if (arg == "--data")
            o.data = value;
        else
            throw std::invalid_argument("unknown option " + arg);
    }
    return o;
}

World generate(const Catalogue& cat, uint64_t seed) {
    // One generator serves the steps in turn, so their order is part of what makes a seed
    // reproducible.
    Rng rng(seed);
    ShortNames shortNames;
    // Must come before makeClubs, which takes club short names from the same object.
    for (const Nation& n : cat.nations) shortNames.reserve(n.shortName);

    std::vector<Club> clubs = makeClubs(cat, rng, shortNames, kFirstClubId);
    std::vector<Team> nationals = makeNationalTeams(cat, rng, kFirstNationalId);
    People people(cat);
    World world;
    world.orgs = cat.orgs;
    world.players = makeClubPlayers(cat, clubs, people, rng, kFirstPlayerId);
    callUpNationalSquads(world.players, nationals);

    for (const Club& c : clubs) world.teams.push_back(c.team);
    for (const Team& t : nationals) world.teams.push_back(t);

    // The map stores pointers into world.players, so that vector must not grow until the line-ups
    // are built. The line-ups keep ids and do not need the pointers afterwards.
    std::map<int, std::vector<const Player*>> squads;
    for (const Player& p : world.players) {
        squads[p.takim1].push_back(&p);
        // A second team of 0 means none; otherwise the player counts in both squads.
        if (p.takim2 != 0) squads[p.takim2].push_back(&p);
    }
    // For a team without players, operator[] supplies an empty squad and makeLineup then throws.
    for (const Team& t : world.teams) world.lineups.push_back(makeLineup(t.id, squads[t.id]));
    return world;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parseOptions(argc, argv);
        // Generation finishes before writing starts, so an error in the inputs leaves the output
        // directory untouched.
        const World world = generate(loadCatalogue(options.data), options.seed);
        writeWorld(world, options.out);
        std::cout << world.teams.size() << " teams, " << world.players.size()
                  << " players written to " << options.out.string() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "gen-reference-data: " << e.what() << "\n";
        return 1;
    }
}
