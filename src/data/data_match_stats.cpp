/*
 * Tallies one team's results. The counters are summed, while goal difference and points are
 * recomputed from them after each addition.
 */
#include "data/data_match_stats.h"

void DataMatchStats::Load(const std::vector<DataMatchPtr>& matches) {
    Clear();
    for (const DataMatchPtr& match : matches) Add(*match);
}

void DataMatchStats::Clear() {
    o = g = b = m = a = y = av = p = 0;
}

void DataMatchStats::Add(const DataMatch& match) {
    // A team that isn't t1 is counted as t2, so pass only matches it played in.
    const bool home = takim_id == match.t1_id;
    const int mine = home ? match.skor1 : match.skor2;
    const int theirs = home ? match.skor2 : match.skor1;
    ++o;
    if (mine > theirs) {
        ++g;
    } else if (mine == theirs) {
        ++b;
    } else {
        ++m;
    }
    a += mine;
    y += theirs;
    av = a - y;
    p = 3 * g + b;
}

void DataMatchStats::Add(const DataMatchStats& more) {
    o += more.o;
    g += more.g;
    b += more.b;
    m += more.m;
    a += more.a;
    y += more.y;
    av = a - y;
    p = 3 * g + b;
}

int DataMatchStats::CompareTo(const DataMatchStats& x) const {
    // Ahead means -1, so an ascending sort puts the leader first.
    if (p != x.p) return p > x.p ? -1 : 1;
    if (av != x.av) return av > x.av ? -1 : 1;
    if (a != x.a) return a > x.a ? -1 : 1;
    return 0;
}
