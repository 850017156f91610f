#pragma once
// The fixture generator: a round robin by the circle method, with the teams shuffled into its
// slots. It shares the factory's name because it hands out fresh records like the factory.

#include <vector>

#include "data/data_match.h"
#include "data/data_team.h"

namespace DataManager {

// One pairing of the slot schedule.
struct Match {
    int week = 0;
    int homeNum = 0;
    int awayNum = 0;
    int homeTeamId = 0;
    int awayTeamId = 0;
};

// A team placed in a slot of the schedule.
struct Team {
    int id = 0;   // team id
    int num = 0;  // slot from 0
};

// The matches the teams play, ids from 1, in the schedule's order; periodCount 2 adds the
// return matches. Null team records take no slot.
std::vector<DataMatchPtr> CreateFixture(const std::vector<DataTeamPtr>& teams, int periodCount);

// The slot schedule of teamCount slots; weeks from 1.
std::vector<Match> GenerateFixture(int teamCount, int periodCount);

// A random number in [0, limit) that is not in used; -1 when every one is used.
int SelectRandomNum(int limit, const std::vector<int>& used);

}  // namespace DataManager
