/*
 * Builds a round-robin schedule over numbered slots, then puts teams into the slots at random.
 * CreateFixture drops null teams, draws a distinct slot for each of the others, and translates the
 * slot pairings of GenerateFixture into match records. The pairings are fixed for a given team
 * count, so the random placement alone makes one fixture differ from another.
 */
#include "competition/fixture.h"

#include <algorithm>

#include "math/random.h"

namespace DataManager {

namespace {

bool HasFreeNum(int limit, const std::vector<int>& used) {
    for (int num = 0; num < limit; ++num) {
        if (std::find(used.begin(), used.end(), num) == used.end()) return true;
    }
    return false;
}

// Team ids by slot, 0 for an empty one.
std::vector<int> TeamIdsBySlot(const std::vector<Team>& placed, int slotCount) {
    std::vector<int> ids(static_cast<size_t>(slotCount), 0);
    for (const Team& team : placed) {
        if (team.num >= 0 && team.num < slotCount) ids[static_cast<size_t>(team.num)] = team.id;
    }
    return ids;
}

}  // namespace

// With an even teamCount, every slot plays once a week. Four slots give 0-3 and 1-2, then 2-0 and
// 1-3, then 0-1 and 2-3.
std::vector<Match> GenerateFixture(int teamCount, int periodCount) {
    std::vector<Match> fixture;
    const int n = teamCount - 1;
    const int k = teamCount / 2;
    std::vector<int> slots;
    for (int num = 0; num < teamCount; ++num) slots.push_back(num);

    for (int round = 0; round < n; ++round) {
        // Sides swap every other round; otherwise slot 0, which never moves, would be at home
        // throughout the first period.
        const bool firstAtHome = round % 2 == 0;
        for (int j = 0; j < k; ++j) {
            const int a = slots[j];
            const int b = slots[n - j];
            fixture.push_back({round + 1, firstAtHome ? a : b, firstAtHome ? b : a, 0, 0});
        }
        // Slot 0 stays; the others turn one place, the last wrapping round to place 1.
        std::rotate(slots.begin() + 1, slots.end() - 1, slots.end());
    }

    if (periodCount == 2) {
        // The size is taken before the loop because the loop appends to the list it reads. With
        // four slots, 0-3 in week 1 returns as 3-0 in week 4.
        const size_t firstPeriod = fixture.size();
        for (size_t i = 0; i < firstPeriod; ++i) {
            const Match first = fixture[i];
            fixture.push_back({first.week + n, first.awayNum, first.homeNum, 0, 0});
        }
    }
    return fixture;
}

int SelectRandomNum(int limit, const std::vector<int>& used) {
    // Drawing until a free number comes up would never end without one.
    if (!HasFreeNum(limit, used)) return -1;
    for (;;) {
        const int num = Geom::Randomize(0, limit);
        if (std::find(used.begin(), used.end(), num) == used.end()) return num;
    }
}

std::vector<DataMatchPtr> CreateFixture(const std::vector<DataTeamPtr>& teams, int periodCount) {
    std::vector<DataTeamPtr> present;
    std::copy_if(teams.begin(), teams.end(), std::back_inserter(present),
                 [](const DataTeamPtr& team) { return team != nullptr; });
    const int count = static_cast<int>(present.size());

    std::vector<Team> placed;
    std::vector<int> used;
    for (const DataTeamPtr& team : present) {
        // There are as many slots as teams, so a free one is left at each step and -1 does not
        // occur here.
        const int num = SelectRandomNum(count, used);
        used.push_back(num);
        placed.push_back({team->id, num});
    }

    const std::vector<int> idOfSlot = TeamIdsBySlot(placed, count);
    std::vector<DataMatchPtr> matches;
    for (Match slot : GenerateFixture(count, periodCount)) {
        slot.homeTeamId = idOfSlot[static_cast<size_t>(slot.homeNum)];
        slot.awayTeamId = idOfSlot[static_cast<size_t>(slot.awayNum)];
        auto match = std::make_shared<DataMatch>();
        // The id is the match's place in the list plus one, so it has to be set before the match
        // is appended.
        match->id = static_cast<int>(matches.size()) + 1;
        match->hafta = slot.week;
        match->t1_id = slot.homeTeamId;
        match->t2_id = slot.awayTeamId;
        matches.push_back(std::move(match));
    }
    return matches;
}

}  // namespace DataManager
