#pragma once
// The desktop's games service: a player profile of this machine with its leaderboard scores
// and achievements, kept in a database in the persistent data directory. Answers come at once.
// A database that cannot be used costs only these records: signing in still works, posting
// fails and the views say the scores are unavailable.

#include <functional>
#include <memory>
#include <string>

#include "engine/store/store.h"
#include "services/games_service.h"

class LocalGamesService : public GamesService {
  public:
    static constexpr const char* kFileName = "games.db";
    // Shown when a sign-in fails: the account is this machine's profile.
    static constexpr const char* kAccountError = "Sign-in error!";

    // path: the database file. offline: every sign-in fails.
    LocalGamesService(std::string path, bool offline);

    // Moves to another database file (the data directory changed); the sign-in stays.
    void SetPath(const std::string& path);

    bool IsSignedIn() const override { return _signedIn; }
    void Authenticate(ServiceDone done) override;
    std::string AccountErrorText() const override { return kAccountError; }
    void ReportScore(const std::string& leaderboardId, int64_t score, ServiceDone done) override;
    void ReportProgress(const std::string& achievementId, double progress,
                        ServiceDone done) override;
    std::optional<bool> IsUnlocked(const std::string& achievementId) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    void ShowAchievements() override;

    // What the views show; nothing when signed out or the records cannot be read.
    std::optional<LeaderboardPage> Leaderboard(const std::string& leaderboardId);
    std::optional<std::vector<AchievementState>> Achievements();

    // Seconds since 1970 stamped on scores and unlocks; the wall clock unless replaced.
    std::function<int64_t()> clock;

  private:
    // The database, opened (and its tables made) on first use; null when it cannot be.
    engine::Store* store();
    // The database with the signed-in player's profile, made on first use; null while signed
    // out or when either is unavailable.
    engine::Store* playerStore();

    std::string _path;
    bool _offline;
    bool _signedIn = false;
    int64_t _profile = 0;  // 0 while signed out or without a database
    bool _opened = false;
    std::unique_ptr<engine::Store> _store;
};
