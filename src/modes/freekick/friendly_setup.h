#pragma once
// A friendly between two clubs, set up the way the quick match starts one: the match record
// (home side first), the user's and the rival's squads and the match context.

// Two clubs or two national teams, as the quick match offers. An id of 0 picks a random team
// of the other side's kind (a club when both are 0) other than the other side. False, with a
// log line, when an id names no team, the two are of different kinds, or the reference data
// has too few teams.
bool SetupFriendly(int homeTeamId, int awayTeamId, bool userIsHome);
