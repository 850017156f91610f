#pragma once
// A friendly between two clubs, set up the way the quick match starts one: the match record
// (home side first), the user's and the rival's squads and the match context.

// An id of 0 picks a random club other than the other side's. False, with a log line, when
// an id names no club or the reference data has too few clubs.
bool SetupFriendly(int homeTeamId, int awayTeamId, bool userIsHome);
