#pragma once
// Entering a tournament from the competition that leads to it: a continental club cup from the
// finished league season, as the standings offer it, or a national-team cup's final tournament
// after its won play-offs.

#include <string>

#include "competition/tournament_start.h"
#include "core/status.h"

namespace CupEntry {

// Draws the cup of the code ("CL" or "EL") with the user's team, from 0 XP and with the league
// as its parent, and saves it. A start that fails (the draw or the save) leaves the league
// running as it was, in memory as on disk.
Status Enter(const std::string& code);

// The final tournament's field after the running cup's play-offs, from their XP: the play-off
// opponents are kept out, and the cup is its own parent.
TournamentStart::Entry FinalTournamentField();
// Draws and saves that tournament; a failure leaves the play-offs running as they were.
Status EnterFinalTournament();

}  // namespace CupEntry
