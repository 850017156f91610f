#pragma once
// The one running competition: which it is, where the user stands in it, and every group and
// knockout tie of every phase. Starting or loading a competition replaces its content.

#include <string>
#include <vector>

#include "competition/game_data.h"
#include "competition/group_manager.h"
#include "data/data_match.h"
#include "data/data_org.h"
#include "data/data_team.h"
#include "data/enums.h"

class League {
  public:
    static inline Phase phase = Phase::none;  // the user's phase; none in a league season
    static inline int score = 0;              // XP the user has collected here
    static inline bool eliminated = false;
    static inline bool achievementOk = false;  // the champion's achievement has been posted
    static inline DataOrgPtr parentOrg;        // the competition this one was entered from
    static inline DataOrgPtr org;
    static inline std::vector<GroupManagerPtr> groups;  // in order of creation; id = index

    static int parentOrgId() { return parentOrg ? parentOrg->id : 0; }
    static int orgId() { return org ? org->id : 0; }
    // The first group: the whole season of a league.
    static GroupManagerPtr group() { return groups.empty() ? nullptr : groups.front(); }

    static void Initialize(DataOrgPtr parent, DataOrgPtr running);
    static void SetValues(Phase phase, int score, bool eliminated, bool achievementOk);
    static void SetValues(const GameData& data);
    static bool IsOrg(const std::string& code);

    static GroupManagerPtr GetGroup(int group_id);
    static GroupManagerPtr GetGroup(Phase phase, const DataTeamPtr& team);
    static GroupManagerPtr GetGroup(Phase phase, int team_id);
    static std::vector<GroupManagerPtr> GetGroups(Phase phase);
    static std::vector<DataMatchPtr> GetGroupMatches(Phase phase);
    // The list that is saved.
    static std::vector<DataMatchPtr> GetAllGroupMatches();
    // The phase shares one week numbering, so its first group speaks for it; 0 without groups.
    static int GetWeek(Phase phase);
    static int GetNextWeek(Phase phase);
    // From the earliest group that holds the team.
    static DataTeamPtr FindTeam(int team_id);

    static void UpdateGroupsStats(Phase phase);
    static void UpdateAllGroupsStats();
    static void IncGroupsWeek(Phase phase);
    static void PlayGroupsWeekMatches(Phase phase, int week, bool homeFactor, bool drawFactor);

    // Sorts the caller's list by name, selects the running competition's strengths, and
    // appends the new group with the next id.
    static GroupManagerPtr CreateGroup(Phase phase, std::vector<DataTeamPtr>& teams,
                                       int periodCount);
    // Rebuilds the groups from a saved match list, building the teams from the reference data.
    static void LoadGroups(const std::vector<DataMatchPtr>& matches);
};
