#pragma once
// A games service in memory for tests: always signed in, it takes every score and, when told,
// every achievement, and lists the reports it got.

#include <algorithm>
#include <string>
#include <vector>

#include "services/board.h"
#include "services/games_service.h"

class AcceptingGamesService : public GamesService {
  public:
    bool takesAchievements = true;
    std::vector<std::string> reports;
    std::vector<std::string> unlocked;

    bool IsSignedIn() const override { return true; }
    void Authenticate(ServiceDone done) override {
        if (done) done(true);
    }
    std::string AccountErrorText() const override { return "error"; }
    void ReportScore(const std::string& id, int64_t score, ServiceDone done) override {
        reports.push_back("score " + id + " " + std::to_string(score));
        if (done) done(true);
    }
    void ReportProgress(const std::string& id, double, ServiceDone done) override {
        reports.push_back("achievement " + id);
        if (takesAchievements) unlocked.push_back(id);
        if (done) done(takesAchievements);
    }
    std::optional<bool> IsUnlocked(const std::string& id) override {
        return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
    }
    void ShowLeaderboard(const std::string&) override {}
    void ShowAchievements() override {}
};

// The service in use for the life of a test.
class UsingGamesService {
  public:
    explicit UsingGamesService(GamesService& service) { Board::Use(&service); }
    ~UsingGamesService() { Board::Use(nullptr); }
    UsingGamesService(const UsingGamesService&) = delete;
    UsingGamesService& operator=(const UsingGamesService&) = delete;
};
