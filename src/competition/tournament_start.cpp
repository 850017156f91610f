/*
 * Builds the field of a cup, draws it into groups and saves the start. StartTournament fills an
 * Entry with the teams, the user's among them, and DoCreateGroups and DoStart then only read that
 * Entry. The draw goes pot by pot through SelectRandomTeam and writes its groups into League.
 * Throughout, torba is the pot number: the draw asks for 1 to 4, so a zero has to become 4 before
 * an Entry is handed on.
 */
#include "competition/tournament_start.h"

#include <algorithm>

#include "competition/compare_names.h"
#include "competition/game_data.h"
#include "competition/league.h"
#include "context/game_context.h"
#include "data/data_manager.h"
#include "data/org.h"
#include "data/squads.h"
#include "math/random.h"

namespace TournamentStart {
namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool HasTeam(const std::vector<DataTeamPtr>& teams, int id) {
    return std::any_of(teams.begin(), teams.end(),
                       [&](const DataTeamPtr& t) { return t->id == id; });
}

// The field team the user's team replaces, or the end of the field when none qualifies.
std::vector<DataTeamPtr>::iterator ReplacedTeam(std::vector<DataTeamPtr>& field,
                                                const DataTeam& mine, const DataOrg& org,
                                                const std::vector<int>& elemTeams) {
    // Each search below stays inside the user's pot, so the swap leaves the size of every pot
    // unchanged.
    auto samePot = [&](const DataTeamPtr& t) { return t->torba == mine.torba; };
    auto find = [&](auto extra) {
        return std::find_if(field.begin(), field.end(),
                            [&](const DataTeamPtr& t) { return samePot(t) && extra(*t); });
    };
    // An excluded team goes first, since it has to leave the field anyway and then needs no
    // refill.
    if (!elemTeams.empty()) {
        auto it = find([&](const DataTeam& t) { return Contains(elemTeams, t.id); });
        if (it != field.end()) return it;
    }
    // Next choice is a neighbour: the same ulke for clubs, the same bolge for other team types.
    auto it = org.takim_tur == TeamType::club
                  ? find([&](const DataTeam& t) { return t.ulke == mine.ulke; })
                  : find([&](const DataTeam& t) { return t.bolge == mine.bolge; });
    if (it != field.end()) return it;
    return find([](const DataTeam&) { return true; });
}

// Adds up to count teams from the user's bolge, skipping those already in the field or excluded.
// If the zone has too few, the field stays short.
void RefillFromZone(std::vector<DataTeamPtr>& field, int count, const DataOrg& org,
                    const DataTeam& mine, const std::vector<int>& elemTeams) {
    for (const DataTeamPtr& t : DataManager::CreateTeams(org.takim_tur, mine.bolge)) {
        if (count == 0) break;
        t->DefineOrg(org.num);
        // A torba of 0 counts as weak too, because StartTournament turns it into 4 afterwards.
        if ((t->torba == 0 || t->torba == 4) && !HasTeam(field, t->id) &&
            !Contains(elemTeams, t->id)) {
            field.push_back(t);
            --count;
        }
    }
}

}  // namespace

// The draw puts four teams in a group, so these formats need 32, 32, 24 and 16 teams, spread
// evenly over the pots.
TournamentFormat FormatOf(const std::string& code) {
    if (code == Org::CL || code == Org::EL) return {8, 2};
    if (code == Org::worldCup) return {8, 1};
    if (code == Org::europaCup) return {6, 1};
    if (code == Org::americaCup) return {4, 1};
    return {0, 1};
}

Entry StartTournament(int startScore, DataOrgPtr parentOrg, DataOrgPtr org, int myTeam_id,
                      const std::vector<int>& elemTeams) {
    // org is copied here rather than moved, because it is still read for the team list and in the
    // steps below.
    Entry entry{startScore, std::move(parentOrg), org, nullptr, DataManager::CreateTeams(org->id)};
    std::vector<DataTeamPtr>& field = entry.teams;
    for (const DataTeamPtr& t : field) t->DefineOrg(org->num);
    for (const DataTeamPtr& t : field) {
        // myTeam points at the same object as the field's entry, so later changes to torba show in
        // both.
        if (t->id == myTeam_id) entry.myTeam = t;
    }

    // The user's team is not in the field, so it is created and swapped in. It needs its pot
    // before ReplacedTeam compares pots. If no team shares that pot, nothing is erased and the
    // field grows by one; if CreateTeam gives null, myTeam stays null.
    if (!entry.myTeam) {
        if (DataTeamPtr mine = DataManager::CreateTeam(myTeam_id)) {
            mine->DefineOrg(org->num);
            if (mine->torba == 0) mine->torba = 4;
            auto replaced = ReplacedTeam(field, *mine, *org, elemTeams);
            if (replaced != field.end()) field.erase(replaced);
            field.push_back(mine);
            entry.myTeam = mine;
        }
    }

    if (!elemTeams.empty() && entry.myTeam) {
        const size_t before = field.size();
        std::erase_if(field, [&](const DataTeamPtr& t) { return Contains(elemTeams, t->id); });
        // Only as many teams are refilled as were really removed: five excluded ids with two of
        // them in the field ask for two.
        const int removed = int(before - field.size());
        if (removed > 0) RefillFromZone(field, removed, *org, *entry.myTeam, elemTeams);
    }

    // The zero test must follow DefineOrg, as it checks the torba that holds after that call.
    for (const DataTeamPtr& t : field) {
        t->DefineOrg(org->num);
        if (t->torba == 0) t->torba = 4;
    }
    std::stable_sort(field.begin(), field.end(), [](const DataTeamPtr& a, const DataTeamPtr& b) {
        return CompareNames(a->ad, b->ad) < 0;
    });
    return entry;
}

DataTeamPtr SelectRandomTeam(int level, const std::vector<DataTeamPtr>& sourceList,
                             const std::vector<DataTeamPtr>& globalList,
                             const std::vector<DataTeamPtr>& localList) {
    std::vector<DataTeamPtr> candidates;
    for (const DataTeamPtr& t : sourceList) {
        // globalList holds the teams drawn for all groups so far, which keeps a team from being
        // drawn twice.
        if (t->torba == level && !HasTeam(globalList, t->id)) candidates.push_back(t);
    }
    if (candidates.empty()) return nullptr;
    auto clashes = [&](const DataTeamPtr& t) {
        return std::any_of(localList.begin(), localList.end(),
                           [&](const DataTeamPtr& g) { return g->ulke == t->ulke; });
    };
    // When every candidate shares a country with the group, the clash is accepted so the draw ends.
    const bool anyFree = !std::all_of(candidates.begin(), candidates.end(), clashes);
    // Draws again until a pick has no clash. The loop can end because anyFree guarantees at least
    // one such candidate; with one or two candidates the first pick stands, clash or not.
    for (;;) {
        DataTeamPtr pick = Geom::SelectRandomObject(candidates);
        if (candidates.size() < 3 || !anyFree || !clashes(pick)) return pick;
    }
}

// League must be set up before the first CreateGroup. A code without a format has zero groups, so
// the loop is skipped and the result is true. False can come midway, after earlier groups have
// been created.
bool DoCreateGroups(const Entry& entry) {
    League::SetValues(Phase::groups, entry.startScore, false, false);
    League::Initialize(entry.parentOrg, entry.org);
    const TournamentFormat format = FormatOf(entry.org->kod);
    std::vector<DataTeamPtr> drawn;
    for (int g = 0; g < format.groupCount; ++g) {
        std::vector<DataTeamPtr> group;
        for (int pot = 1; pot <= 4; ++pot) {
            DataTeamPtr team = SelectRandomTeam(pot, entry.teams, drawn, group);
            if (!team) return false;
            drawn.push_back(team);
            group.push_back(team);
        }
        League::CreateGroup(Phase::groups, group, format.groupLegs);
    }
    return true;
}

Status DoStart(const Entry& entry) {
    GameContext::gameCount = 0;
    User.SetupTeam(entry.myTeam, nullptr);
    // Saving comes last, after the counter and the squad are set, and its status is the result.
    return GameData::Save();
}

}  // namespace TournamentStart
