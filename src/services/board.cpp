#include "services/board.h"

#include "engine/log.h"
#include "services/games_service.h"

namespace Board {
namespace {

class LogService : public GamesService {
  public:
    void ReportScore(const std::string& code, int score) override {
        engine::log::Info("leaderboard " + code + ": " + std::to_string(score));
    }
    bool ReportAchievement(const std::string& code) override {
        engine::log::Info("achievement " + code);
        return true;
    }
};

LogService gLog;
GamesService* gService = &gLog;

}  // namespace

void Use(GamesService* service) {
    gService = service ? service : &gLog;
}

void ReportScore(const std::string& code, int score) {
    gService->ReportScore(code, score);
}

bool ReportAchievement(const std::string& code) {
    return gService->ReportAchievement(code);
}

}  // namespace Board
