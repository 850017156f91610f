#pragma once
// Entering a continental club cup from the finished league season, as the standings offer it.

#include <string>

#include "core/status.h"

namespace CupEntry {

// Draws the cup of the code ("CL" or "EL") with the user's team, from 0 XP and with the league
// as its parent, and saves it. A start that fails (the draw or the save) leaves the league
// running as it was, in memory as on disk.
Status Enter(const std::string& code);

}  // namespace CupEntry
