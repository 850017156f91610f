#pragma once
// Leaderboards and achievements by competition code, through the games service in use. With
// none installed the reports go to the log.

#include <string>

class GamesService;

namespace Board {

// The service the reports go to; null for the log. The caller keeps it alive while in use.
void Use(GamesService* service);

void ReportScore(const std::string& code, int score);
// True when the service took the achievement.
bool ReportAchievement(const std::string& code);

}  // namespace Board
