#include "data/data_match_stats.h"

void DataMatchStats::Load(const std::vector<DataMatchPtr>& matches) {
    o = int(matches.size());
    g = b = m = a = y = 0;
    for (const DataMatchPtr& match : matches) {
        const bool home = takim_id == match->t1_id;
        const int mine = home ? match->skor1 : match->skor2;
        const int theirs = home ? match->skor2 : match->skor1;
        if (mine > theirs) {
            ++g;
        } else if (mine == theirs) {
            ++b;
        } else {
            ++m;
        }
        a += mine;
        y += theirs;
    }
    av = a - y;
    p = 3 * g + b;
}

int DataMatchStats::CompareTo(const DataMatchStats& x) const {
    if (p != x.p) return p > x.p ? -1 : 1;
    if (av != x.av) return av > x.av ? -1 : 1;
    if (a != x.a) return a > x.a ? -1 : 1;
    return 0;
}
