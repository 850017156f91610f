/*
 * Keeps the running competition as shared static state: one flat list of groups that is searched
 * by id, phase or team, with phase-wide operations passed on to each group of the phase.
 * Initialize empties the list and sets the competition; after it, groups come either one at a time
 * from CreateGroup or all together from LoadGroups. The order of the list carries meaning, because
 * the first group of a phase answers for its week and a new id is taken from the list's length.
 */
#include "competition/league.h"

#include <algorithm>

#include "competition/compare_names.h"
#include "data/data_manager.h"

namespace {

// Selects the running competition's strengths; without a running competition
// nothing changes.
void DefineOrg(const DataTeamPtr& team) {
    if (team && League::org) team->DefineOrg(League::org->num);
}

// Builds the team of team_id into the group unless it is there already or
// unknown.
void AddTeamFromReference(GroupManager& group, int team_id) {
    if (group.GetTeam(team_id)) return;
    DataTeamPtr team = DataManager::CreateTeam(team_id);
    if (!team) return;
    DefineOrg(team);
    group.teams.push_back(std::move(team));
}

}  // namespace

// Has to run before CreateGroup or LoadGroups, since the teams added there take their strengths
// from org. The phase, score and flags stay as they were until SetValues is called.
void League::Initialize(DataOrgPtr parent, DataOrgPtr running) {
    parentOrg = std::move(parent);
    org = std::move(running);
    groups.clear();
}

void League::SetValues(Phase phase, int score, bool eliminated, bool achievementOk) {
    // The parameters hide the static members of the same names, so the class name is needed to
    // reach the members.
    League::phase = phase;
    League::score = score;
    League::eliminated = eliminated;
    League::achievementOk = achievementOk;
}

void League::SetValues(const GameData& data) {
    SetValues(data.phase, data.score, data.eliminated, data.achievementOk);
}

bool League::IsOrg(const std::string& code) {
    return org && org->kod == code;
}

GroupManagerPtr League::GetGroup(int group_id) {
    for (const GroupManagerPtr& g : groups) {
        if (g->id == group_id) return g;
    }
    return nullptr;
}

GroupManagerPtr League::GetGroup(Phase phase, const DataTeamPtr& team) {
    return team ? GetGroup(phase, team->id) : nullptr;
}

// The phase is part of the search because a team that advances sits in one group for each phase it
// has played.
GroupManagerPtr League::GetGroup(Phase phase, int team_id) {
    for (const GroupManagerPtr& g : groups) {
        if (g->phase == phase && g->GetTeam(team_id)) return g;
    }
    return nullptr;
}

// Keeps the order of creation, which GetWeek and GetNextWeek rely on when they take the front. The
// pointers are shared, so a change made through the result reaches the group itself.
std::vector<GroupManagerPtr> League::GetGroups(Phase phase) {
    std::vector<GroupManagerPtr> found;
    std::copy_if(groups.begin(), groups.end(), std::back_inserter(found),
                 [phase](const GroupManagerPtr& g) { return g->phase == phase; });
    return found;
}

std::vector<DataMatchPtr> League::GetGroupMatches(Phase phase) {
    std::vector<DataMatchPtr> found;
    for (const GroupManagerPtr& g : GetGroups(phase)) {
        found.insert(found.end(), g->matches.begin(), g->matches.end());
    }
    return found;
}

std::vector<DataMatchPtr> League::GetAllGroupMatches() {
    std::vector<DataMatchPtr> found;
    for (const GroupManagerPtr& g : groups) {
        found.insert(found.end(), g->matches.begin(), g->matches.end());
    }
    return found;
}

int League::GetWeek(Phase phase) {
    const std::vector<GroupManagerPtr> found = GetGroups(phase);
    return found.empty() ? 0 : found.front()->week();
}

int League::GetNextWeek(Phase phase) {
    const std::vector<GroupManagerPtr> found = GetGroups(phase);
    return found.empty() ? 0 : found.front()->nextWeek();
}

DataTeamPtr League::FindTeam(int team_id) {
    for (const GroupManagerPtr& g : groups) {
        if (DataTeamPtr team = g->GetTeam(team_id)) return team;
    }
    return nullptr;
}

void League::UpdateGroupsStats(Phase phase) {
    for (const GroupManagerPtr& g : GetGroups(phase)) g->UpdateStats();
}

void League::UpdateAllGroupsStats() {
    for (const GroupManagerPtr& g : groups) g->UpdateStats();
}

// IncWeek has no upper limit, so the caller must make sure beforehand that a week is left to play.
void League::IncGroupsWeek(Phase phase) {
    for (const GroupManagerPtr& g : GetGroups(phase)) g->IncWeek();
}

void League::PlayGroupsWeekMatches(Phase phase, int week, bool homeFactor, bool drawFactor) {
    for (const GroupManagerPtr& g : GetGroups(phase)) {
        g->PlayWeekMatches(week, homeFactor, drawFactor);
    }
}

GroupManagerPtr League::CreateGroup(Phase phase, std::vector<DataTeamPtr>& teams, int periodCount) {
    // Null records sort last so the order stays a strict one.
    std::stable_sort(teams.begin(), teams.end(), [](const DataTeamPtr& x, const DataTeamPtr& y) {
        // A real record goes before a null one, and two nulls compare as equal. Answering true for
        // two nulls would break the ordering the sort depends on.
        if (!x || !y) return x && !y;
        return CompareNames(x->ad, y->ad) < 0;
    });
    for (const DataTeamPtr& team : teams) DefineOrg(team);

    auto created = std::make_shared<GroupManager>();
    // The id is the length of the list before the new group is appended: with three groups present
    // it is 3, which is also the index the group lands on.
    created->id = static_cast<int>(groups.size());
    created->phase = phase;
    created->Create(teams, periodCount);
    groups.push_back(created);
    return created;
}

// Expects an empty list, as Initialize leaves it: a group already there under the same id would
// get the saved matches on top of its own. The passes build on each other, first matches and
// weeks, then teams, then the tables.
void League::LoadGroups(const std::vector<DataMatchPtr>& matches) {
    for (const DataMatchPtr& match : matches) {
        if (!match) continue;
        GroupManagerPtr owner = GetGroup(match->grp_id);
        if (!owner) {
            owner = std::make_shared<GroupManager>();
            owner->id = match->grp_id;
            owner->phase = match->phase;
            groups.push_back(owner);
        }
        owner->matches.push_back(match);
        // The week counter ends at the highest week with a played match. Played matches in weeks 1
        // and 2 and an open one in week 3 leave it at 2, whatever their order in the list.
        if (match->durum == 1 && match->hafta > owner->GetWeek()) owner->SetWeek(match->hafta);
    }
    for (const GroupManagerPtr& g : groups) {
        for (const DataMatchPtr& match : g->matches) {
            AddTeamFromReference(*g, match->t1_id);
            AddTeamFromReference(*g, match->t2_id);
        }
    }
    for (const GroupManagerPtr& g : groups) {
        g->DefineTeamObj();
        // The rows have to exist before ReplayStats can rank them, and the week counter from the
        // first pass tells it how far to go.
        g->CreateStats();
        g->ReplayStats();
    }
}
