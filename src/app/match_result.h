#pragma once
// The finished match as a JSON document, for unattended runs: both sides (id, name, goals,
// shots, saves), the user's side, the mode and difficulty, whether sudden death ran, the end
// screen's score and XP lines and the game time the match took. Read while the end-of-match
// screen shows.

#include <nlohmann/json.hpp>

nlohmann::json DescribeFinishedMatch(double gameSeconds);
