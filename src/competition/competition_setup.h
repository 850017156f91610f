#pragma once
// Starting a competition: the candidate teams of the choice screens, a league season, the
// play-offs of a national-team cup, and the user's next match of a running competition. The
// screens only call these.

#include <string>
#include <vector>

#include "context/game_context.h"
#include "core/status.h"
#include "data/data_org.h"
#include "data/data_team.h"

// The competition choice (new league or new cup).
namespace NewOrg {

// Every team of a club competition, or every national team of a cup's zone, seen inside that
// competition and sorted by name.
std::vector<DataTeamPtr> StartNewOrg(const DataOrg& org);

}  // namespace NewOrg

// A league season, once the club is chosen.
namespace LeagueStart {

// "Week Count : " and the weeks of a half (period 1) or full (period 2) season.
std::string WeekCountLabel(int takim_say, int period);
// The user's team followed by teamCount - 1 others drawn without replacement from the pool.
std::vector<DataTeamPtr> SelectMixedTeams(const DataTeamPtr& myTeam,
                                          const std::vector<DataTeamPtr>& pool, int teamCount);
// Builds and saves the season; "MXL" draws its field from teams first.
Status DoStart(const DataOrgPtr& org, const DataTeamPtr& myTeam, std::vector<DataTeamPtr> teams,
               int period);

}  // namespace LeagueStart

// A national-team cup, once the team is chosen: two play-off ties, then the final tournament.
namespace CupStart {

// Two home-and-away ties against different weak teams (pot 0 or 4) of the user's zone. False
// when the zone has fewer than two such teams (the cup cannot start).
bool CreatePlayoff(const DataOrgPtr& org, const DataTeamPtr& myTeam,
                   const std::vector<DataTeamPtr>& teams);
Status DoStart(const DataOrgPtr& org, const DataTeamPtr& myTeam);

}  // namespace CupStart

// The running competition's next match for the user.
namespace NextMatch {

// Sets up the rival and fills the match context; null when the user has no match this week
// (the group or tie is complete, or the user is out).
DataMatchPtr Prepare(MatchMode matchMode);

}  // namespace NextMatch

// What the standings offer at the end of a league season.
namespace ContinentalEntry {

constexpr int limitCL = 4;  // positions below it may enter "CL"
constexpr int limitEL = 7;  // positions below it may enter "EL"

// The cup codes offered to the user's final position, none once a cup file exists.
std::vector<std::string> Choices(int position, bool cupFileExists);

}  // namespace ContinentalEntry
