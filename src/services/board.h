#pragma once
// Leaderboards and achievements by competition code. Until a games service is connected, the
// reports go to the log, so careers and the simulator run the same code everywhere.

#include <string>

namespace Board {

void ReportScore(const std::string& code, int score);
// True when the service took the achievement.
bool ReportAchievement(const std::string& code);

}  // namespace Board
