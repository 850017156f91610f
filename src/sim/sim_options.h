#pragma once
// The simulator's command line: one command and its options.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SimOptions {
    std::string command;  // fixture, league, cup, draw, saves, advance
    std::optional<int64_t> teams;
    std::optional<int64_t> periods;
    std::string org;
    std::optional<int64_t> team;
    bool randomTeam = false;
    std::optional<int64_t> period;
    std::string result = "random";  // random, win, draw, lose, or a score W-L
    std::string cup;                // CL or EL after a league season
    std::optional<int64_t> seed;    // the shared random source takes 32 bits
    std::string dataDir;
    std::string assetsDir;
    std::string save;               // advance: the career's file
    std::optional<int64_t> toWeek;  // league, cup, advance: stop after this week of the phase
    bool toEnd = false;             // advance: play every match left
    bool json = false;
};

struct ParsedOptions {
    bool ok = false;
    bool help = false;
    std::string error;
    std::string usage;
    SimOptions options;
};

ParsedOptions ParseSimOptions(const std::vector<std::string>& args);
