#pragma once
// Where the user stands in the running competition, which is what the competition screens offer
// next: a match, the verdict on a finished group or tie, the final tournament, or an end.

enum class CareerState {
    none,           // no competition is running, or the user has no group in its phase
    nextMatch,      // the user has a match to play this week
    phaseComplete,  // the user's group or tie is complete and waits for its verdict
    playoffsWon,    // both play-offs are won: the final tournament can be entered
    eliminated,     // the user is out; nothing more is played
    seasonOver,     // the league season or the final is complete: the season end
};

CareerState CurrentCareerState();
