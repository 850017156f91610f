/*
 * Takes the user through the phases of a cup. CheckTournamentStatus waits until the user's group
 * is complete, reads the position from its standings, and either ends the run or moves to the next
 * phase, for which CreateGroups draws the ties. The standings must be up to date before the check,
 * since it reads the rows as they are. Everything it decides goes into the shared League state and
 * is then saved.
 */
#include "competition/tournament.h"

#include <vector>

#include "competition/game_data.h"
#include "competition/group_manager.h"
#include "competition/league.h"
#include "competition/tournament_start.h"
#include "data/org.h"
#include "data/squads.h"
#include "math/random.h"

namespace Tournament {
namespace {

// The group id travels with the team so that the draw can keep group rivals apart.
struct Qualified {
    DataTeamPtr team;
    int groupId;
};

// The list must not be empty. The team drawn is removed, so nobody is drawn twice.
Qualified TakeRandom(std::vector<Qualified>& list) {
    auto it = list.begin() + Geom::Randomize(0, int(list.size()));
    Qualified q = *it;
    list.erase(it);
    return q;
}

std::string RunningCode() {
    return League::org ? League::org->kod : "";
}

void AddIfPresent(std::vector<Qualified>& list, const GroupManager& group, int num) {
    if (DataTeamPtr team = GetStatsTeam(group, num)) list.push_back({team, group.id});
}

}  // namespace

// Goes by the num of a row and not by its place in the list; null when no row has that number.
DataTeamPtr GetStatsTeam(const GroupManager& group, int num) {
    for (const auto& row : group.stats) {
        if (row->num == num) return row->team;
    }
    return nullptr;
}

// The americaCup skips the round of 16. Any phase not named in the switch, the semi-finals among
// them, leads to the final.
Phase NextPhase(Phase finished, const std::string& code) {
    if (finished == Phase::groups && code == Org::americaCup) return Phase::quarterFinals;
    switch (finished) {
        case Phase::groups:
            return Phase::roundOf16;
        case Phase::roundOf16:
            return Phase::quarterFinals;
        case Phase::quarterFinals:
            return Phase::semiFinals;
        default:
            return Phase::final;
    }
}

int KnockoutLegs(Phase phase, const std::string& code) {
    const bool clubCup = code == Org::CL || code == Org::EL;
    // Compares phases by their enum order, so a phase placed after the semi-finals gets one leg.
    // In the CL a semi-final has two legs and the final one.
    return clubCup && phase <= Phase::semiFinals ? 2 : 1;
}

StatusResult CheckTournamentStatus() {
    StatusResult result;
    if (!User.team || League::eliminated || League::phase == Phase::final) return result;
    auto group = League::GetGroup(League::phase, User.team->id);
    if (!group || !group->isCompleted()) return result;
    auto row = group->GetTeamStats(User.team->id);
    // A missing row gives position 0, which counts as a defeat below.
    const int position = row ? row->num : 0;

    const Phase finished = League::phase;
    // Play-offs need first place and draw no ties here. Winning the second one leaves the phase as
    // it is and just reports playoffWon.
    if (finished == Phase::playoff1 || finished == Phase::playoff2) {
        if (position == 1) {
            if (finished == Phase::playoff1) League::phase = Phase::playoff2;
            result.verdict = finished == Phase::playoff1 ? Verdict::advanced : Verdict::playoffWon;
        } else {
            League::eliminated = true;
            result.verdict = Verdict::eliminated;
        }
    } else if (position == 1 || (position == 2 && finished == Phase::groups)) {
        const Phase next = NextPhase(finished, RunningCode());
        League::phase = next;
        // The user's group is now an unplayed tie of the new phase, so a repeated call finds it
        // incomplete and decides nothing.
        CreateGroups(finished, next);
        result.verdict = Verdict::advanced;
    } else {
        League::eliminated = true;
        result.verdict = Verdict::eliminated;
    }
    result.saved = GameData::Save();
    return result;
}

void CreateGroups(Phase oldPhase, Phase nextPhase) {
    auto finished = League::GetGroups(oldPhase);
    std::vector<Qualified> first, second;
    if (oldPhase == Phase::groups) {
        for (const auto& g : finished) {
            AddIfPresent(first, *g, 1);
            AddIfPresent(second, *g, 2);
        }
        if (finished.size() == 6) {
            // With six groups, winners and runners-up make only 12 teams. The third-placed teams
            // of the first four groups fill up to 16, groups 0 and 2 on the first side and 1 and 3
            // on the second, for 8 against 8.
            for (int i = 0; i < 4; ++i) AddIfPresent(i % 2 == 0 ? first : second, *finished[i], 3);
        }
    } else {
        // Winners from the first half of the ties meet winners from the second: of 8 ties, 0 to 3
        // go on one side and 4 to 7 on the other.
        const size_t half = finished.size() / 2;
        for (size_t i = 0; i < finished.size(); ++i) {
            AddIfPresent(i < half ? first : second, *finished[i], 1);
        }
    }

    const int legs = KnockoutLegs(nextPhase, RunningCode());
    while (!first.empty() && !second.empty()) {
        Qualified t1 = TakeRandom(first);
        Qualified t2 = TakeRandom(second);
        // Group rivals do not meet again at once: drawing again until another team comes up is
        // a uniform draw among the others. The last one left is accepted so the draw ends.
        if (oldPhase == Phase::groups && t2.groupId == t1.groupId && !second.empty()) {
            Qualified other = TakeRandom(second);
            // Put back only after the second draw, so that draw cannot pick the same team again.
            second.push_back(t2);
            t2 = other;
        }
        // Needs a named list because CreateGroup sorts it in place, so the order of the draw does
        // not decide the order of the teams in the tie.
        std::vector<DataTeamPtr> tie{t1.team, t2.team};
        League::CreateGroup(nextPhase, tie, legs);
    }
}

}  // namespace Tournament
