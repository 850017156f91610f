#pragma once
// The factory of reference records: every call returns fresh records that belong to the caller.
// The fixture generator lives in competition/fixture.h under the same name.

#include <memory>
#include <string>
#include <vector>

#include "data/data_org.h"
#include "data/data_squad.h"
#include "data/data_team.h"
#include "data/player.h"

namespace DataManager {

DataOrgPtr CreateOrg(int org_id);
DataOrgPtr CreateOrg(const std::string& code);
std::vector<DataOrgPtr> CreateOrgs(TeamType team_type);

DataTeamPtr CreateTeam(int team_id);
std::vector<DataTeamPtr> CreateTeams(int org_id);
std::vector<DataTeamPtr> CreateTeams(TeamType team_type);
std::vector<DataTeamPtr> CreateTeams(TeamType team_type, Zone zone);

DataSquadPtr CreateSquad(int team_id);
std::vector<PlayerPtr> CreatePlayers(int team_id);

// Forgets the parsed documents (tests that swap the resource roots).
void ClearCache();

}  // namespace DataManager
