#include "services/board.h"

#include "engine/log.h"

namespace Board {

void ReportScore(const std::string& code, int score) {
    engine::log::Info("leaderboard " + code + ": " + std::to_string(score));
}

bool ReportAchievement(const std::string& code) {
    engine::log::Info("achievement " + code);
    return true;
}

}  // namespace Board
