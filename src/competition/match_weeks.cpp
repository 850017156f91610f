/*
 * Sorts a fixture into weeks and fills standings rows from them. Index must run first; Fill then
 * carries the totals of earlier weeks over from call to call and adds the last week on top.
 */
#include "competition/match_weeks.h"

#include <algorithm>

namespace {

bool Earlier(const std::pair<int, std::vector<DataMatchPtr>>& week, int number) {
    return week.first < number;
}

}  // namespace

void MatchWeeks::Index(const std::vector<DataMatchPtr>& matches) {
    _weeks.clear();
    for (const DataMatchPtr& match : matches) {
        if (!match) continue;
        auto at = std::lower_bound(_weeks.begin(), _weeks.end(), match->hafta, Earlier);
        // Inserting at the lower bound keeps the weeks sorted, which every search here needs.
        if (at == _weeks.end() || at->first != match->hafta) {
            at = _weeks.insert(at, {match->hafta, {}});
        }
        at->second.push_back(match);
    }
    _indexed = matches.size();
    _kept.clear();
    _keptWeeks = 0;
}

// The reference points into the index, so it must not be held across the next Index call.
const std::vector<DataMatchPtr>& MatchWeeks::Of(int week) const {
    static const std::vector<DataMatchPtr> none;
    auto at = std::lower_bound(_weeks.begin(), _weeks.end(), week, Earlier);
    return at != _weeks.end() && at->first == week ? at->second : none;
}

void MatchWeeks::Fill(const std::vector<DataMatchStatsPtr>& rows, int lastWeek) {
    const auto last = std::lower_bound(_weeks.begin(), _weeks.end(), lastWeek, Earlier);
    const auto keep = static_cast<size_t>(last - _weeks.begin());
    // Totals cannot be taken back week by week, so going backwards starts over. Ranking week 5
    // keeps weeks 1 to 4, week 6 then adds just week 5, and week 3 afterwards recounts 1 and 2.
    if (_keptWeeks > keep) {
        _kept.clear();
        _keptWeeks = 0;
    }
    for (; _keptWeeks < keep; ++_keptWeeks) Count(_weeks[_keptWeeks].second, _kept);
    ByTeam week;
    if (last != _weeks.end() && last->first == lastWeek) Count(last->second, week);
    for (const DataMatchStatsPtr& row : rows) {
        // A team with no played match is left with a cleared row.
        row->Clear();
        if (auto kept = _kept.find(row->takim_id); kept != _kept.end()) row->Add(kept->second);
        if (auto now = week.find(row->takim_id); now != week.end()) row->Add(now->second);
    }
}

void MatchWeeks::Count(const std::vector<DataMatchPtr>& matches, ByTeam& totals) {
    for (const DataMatchPtr& match : matches) {
        if (match->durum != 1) continue;
        for (const int team : {match->t1_id, match->t2_id}) {
            DataMatchStats& row = totals[team];
            row.takim_id = team;
            row.Add(*match);
            // A match of a team against itself counts once, from the home side, as a scan would.
            if (match->t1_id == match->t2_id) break;
        }
    }
}
