#pragma once
// Entering a tournament (a continental club cup, or a national-team cup's final tournament):
// its field, the pot draw of the groups and the saved start.

#include <string>
#include <vector>

#include "core/status.h"
#include "data/data_org.h"
#include "data/data_team.h"

struct TournamentFormat {
    int groupCount = 0;
    int groupLegs = 1;
};

namespace TournamentStart {

// The groups and group legs of a competition's code; no groups for anything else.
TournamentFormat FormatOf(const std::string& code);

// The state of the start screen between the field and the draw.
struct Entry {
    int startScore = 0;
    DataOrgPtr parentOrg;
    DataOrgPtr org;
    DataTeamPtr myTeam;
    std::vector<DataTeamPtr> teams;  // the field, alphabetical
};

// Assembles the field: the user's team takes the place of a team of its pot, and the excluded
// teams are replaced by weak teams of the user's zone.
Entry StartTournament(int startScore, DataOrgPtr parentOrg, DataOrgPtr org, int myTeam_id,
                      const std::vector<int>& elemTeams);
// One team of pot level not yet drawn, avoiding a country already in the group while three or
// more candidates are left; null when the pot is empty.
DataTeamPtr SelectRandomTeam(int level, const std::vector<DataTeamPtr>& sourceList,
                             const std::vector<DataTeamPtr>& globalList,
                             const std::vector<DataTeamPtr>& localList);
// Draws the groups into the running competition. False when a pot runs out of teams.
bool DoCreateGroups(const Entry& entry);
// Resets the match counter, sets up the user's squad and saves the career.
Status DoStart(const Entry& entry);

}  // namespace TournamentStart
