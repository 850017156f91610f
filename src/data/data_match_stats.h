#pragma once
// One standings row, rebuilt from the played matches; never saved.

#include <memory>
#include <vector>

#include "data/data_match.h"
#include "data/data_team.h"
#include "data/enums.h"

class DataMatchStats {
  public:
    int takim_id = 0;
    int num = 0;  // position in the table from 1; 0 before the first ranking
    int o = 0;    // played
    int g = 0;    // won
    int b = 0;    // drawn
    int m = 0;    // lost
    int a = 0;    // goals for
    int y = 0;    // goals against
    int av = 0;   // goal difference
    int p = 0;    // points
    PtsUp up = PtsUp::none;
    DataTeamPtr team;

    // Recomputes the row from played matches of its team.
    void Load(const std::vector<DataMatchPtr>& matches);
    // Zeroes the counts.
    void Clear();
    // Counts one more played match of its team.
    void Add(const DataMatch& match);
    // Counts the matches another row of the same team has counted.
    void Add(const DataMatchStats& more);
    // -1 ahead of x, 1 behind, 0 level on points, goal difference and goals scored.
    int CompareTo(const DataMatchStats& x) const;
};
using DataMatchStatsPtr = std::shared_ptr<DataMatchStats>;
