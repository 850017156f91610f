/*
 * Turns the argument list into checked options or an error text. Each option is registered with a
 * parser that writes straight into the result; then the first word is checked as the command, the
 * rest is parsed, and rules between options are tested last. Number ranges are enforced here,
 * which lets the commands narrow the 64-bit values without checks of their own.
 */
#include "sim/sim_options.h"

#include <algorithm>

#include "engine/command_line.h"
#include "sim/career_runner.h"

namespace {

// Shown in the usage and in the missing-command error; a new command must also go into the known
// list below and into the dispatch in main.
const char* const kCommands = "fixture | league | cup | draw | saves | advance";

engine::CommandLine::Parser OneOf(std::string& target, std::vector<std::string> allowed) {
    // The target is captured by reference and must outlive the parser, while the allowed list is
    // copied. Returning nullopt accepts the value; a string is the error, here for example "must
    // be one of CL, EL".
    return [&target, allowed](std::string_view value) -> std::optional<std::string> {
        for (const std::string& a : allowed) {
            if (value == a) {
                target = a;
                return std::nullopt;
            }
        }
        std::string list;
        for (const std::string& a : allowed) list += (list.empty() ? "" : ", ") + a;
        return "must be one of " + list;
    };
}

// Options that do not go with the command or with each other.
std::string Conflict(const SimOptions& o) {
    // Returns the first rule broken, or an empty string when the options fit together. In these
    // tests o.cup is the club cup option, while "cup" is a command.
    if (!o.cup.empty() && o.command != "league") {
        return "--cup follows a league season: only the league command takes it";
    }
    if (!o.cup.empty() && o.toWeek) return "--cup follows a whole season: not with --to-week";
    const bool advance = o.command == "advance";
    if (o.toWeek && !advance && o.command != "league" && o.command != "cup") {
        return "--to-week goes with league, cup or advance";
    }
    // Past this line --to-end implies the advance command, so the last test needs no command
    // check.
    if (!advance && (o.toEnd || !o.save.empty())) return "--save and --to-end go with advance";
    if (advance && (o.dataDir.empty() || o.save.empty())) {
        return "advance needs --data-dir DIR and --save NAME";
    }
    if (o.toEnd && o.toWeek) return "give --to-week N or --to-end, not both";
    return {};
}

}  // namespace

ParsedOptions ParseSimOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    // The parsers below write through this reference, so parsed must stay in place until the
    // parsing is done.
    SimOptions& o = parsed.options;
    engine::CommandLine line(std::string("setpiece-sim ") + kCommands);
    using namespace engine::option;
    line.AddOption("--teams", "N", "fixture: number of teams", Integer(o.teams, 0, 64));
    line.AddOption("--periods", "P", "fixture: 1 single, 2 home and away",
                   Integer(o.periods, 1, 2));
    line.AddOption("--org", "CODE",
                   "competition code (SL, EPL, ..., MXL, CL, EL, RU18, EU16, CA16)", Text(o.org));
    // The upper limit keeps the id within int range for comparison with team ids.
    line.AddOption("--team", "ID", "the user's team", Integer(o.team, 1, INT32_MAX));
    line.AddFlag("--random-team", "a random team of the competition",
                 [&o] { o.randomTeam = true; });
    line.AddOption("--period", "1|2", "league: half or full season", Integer(o.period, 1, 2));
    line.AddOption("--result", "KIND",
                   "the user's results: random, win, draw, lose, or W-L (the user's goals "
                   "first, 0 to 5)",
                   [&o](std::string_view value) -> std::optional<std::string> {
                       // Parsed here only to reject bad text early; the text itself is stored and
                       // parsed again when a session starts.
                       if (!Results::Parse(value)) {
                           return "must be random, win, draw, lose or a score W-L from 0-0 to 5-5";
                       }
                       o.result = std::string(value);
                       return std::nullopt;
                   });
    line.AddOption("--cup", "CL|EL", "league: enter this club cup after a qualifying finish",
                   OneOf(o.cup, {"CL", "EL"}));
    // A larger seed would wrap when main casts it to 32 bits, so that two different seeds could
    // give the same run.
    line.AddOption("--seed", "S", "seed of the shared random source",
                   Integer(o.seed, 0, UINT32_MAX));
    line.AddOption("--data-dir", "DIR", "where careers are saved (default: a scratch folder)",
                   Text(o.dataDir));
    line.AddOption("--assets-dir", "DIR",
                   "a folder whose files replace the game's resources of the same path",
                   Text(o.assetsDir));
    line.AddOption("--save", "NAME", "advance: the saved career (game_ID or game_ID_2)",
                   Text(o.save));
    // The limit is only a rough bound, since the length of a phase is not known until a
    // competition is loaded.
    line.AddOption("--to-week", "N",
                   "league, cup, advance: stop once the user has played N weeks of the phase",
                   Integer(o.toWeek, 0, 1000));
    line.AddFlag("--to-end", "advance: play every match left", [&o] { o.toEnd = true; });
    line.AddFlag("--json", "print one JSON document", [&o] { o.json = true; });
    // Built before the arguments are looked at, so the early error returns below carry the usage
    // too.
    parsed.usage = line.Usage();

    // Must come before front() and begin() + 1, which need at least one argument.
    if (args.empty()) {
        parsed.error = std::string("a command is needed: ") + kCommands;
        return parsed;
    }
    o.command = args.front();
    // Help in place of a command counts as success, so main prints the usage and exits with 0.
    if (o.command == "--help") {
        parsed.help = parsed.ok = true;
        return parsed;
    }
    const std::vector<std::string> known = {"fixture", "league", "cup", "draw", "saves", "advance"};
    if (std::find(known.begin(), known.end(), o.command) == known.end()) {
        parsed.error = "unknown command '" + o.command + "'";
        return parsed;
    }
    engine::CommandLine::Result result = line.Parse(std::vector(args.begin() + 1, args.end()));
    parsed.help = result.helpRequested;
    parsed.ok = result.ok;
    parsed.error = result.error;
    // The rules between options are tested only after a clean parse; otherwise an empty answer
    // would wipe out the parser's own error.
    if (parsed.ok) parsed.error = Conflict(o);
    parsed.ok = parsed.ok && parsed.error.empty();
    return parsed;
}
