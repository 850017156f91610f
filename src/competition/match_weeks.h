#pragma once
// A group's matches by week, and every team's totals over the first weeks kept from one ranking
// to the next, so that a week's lookups and the ranking after it read that week's matches
// instead of the whole fixture.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/data_match.h"
#include "data/data_match_stats.h"

class MatchWeeks {
  public:
    // Indexes the matches (nulls left out) and forgets the totals.
    void Index(const std::vector<DataMatchPtr>& matches);
    // Whether the index may still stand for the list: one of the same length.
    bool Follows(const std::vector<DataMatchPtr>& matches) const {
        return _indexed == matches.size();
    }
    // The matches of one week in list order; none for a week without any.
    const std::vector<DataMatchPtr>& Of(int week) const;
    // Sets each row to its team's totals over the played matches of every week up to lastWeek.
    // The weeks before lastWeek are counted once and kept (asking for fewer starts them again):
    // their results are final. lastWeek itself is counted afresh each time, so a result of the
    // week recorded after a ranking of it still counts.
    void Fill(const std::vector<DataMatchStatsPtr>& rows, int lastWeek);

  private:
    using ByTeam = std::unordered_map<int, DataMatchStats>;
    using Week = std::pair<int, std::vector<DataMatchPtr>>;

    static void Count(const std::vector<DataMatchPtr>& matches, ByTeam& totals);

    std::vector<Week> _weeks;  // by week number, lowest first
    size_t _indexed = 0;       // length of the list indexed
    ByTeam _kept;              // the weeks of _weeks[0 .. _keptWeeks)
    size_t _keptWeeks = 0;
};
