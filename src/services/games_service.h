#pragma once
// What the game asks of a games service: signing the player in, leaderboard scores and
// achievements by the service's identifiers, and the service's own views of them. The game
// reaches it only through Board, so careers and the simulator run the same code whichever
// service (or none) is behind it. Answers come back through callbacks on the main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Whether a request was carried out.
using ServiceDone = std::function<void(bool ok)>;

struct LeaderboardRow {
    int rank = 0;
    std::string player;
    int64_t score = 0;
    int64_t time = 0;  // seconds since 1970 of the best score
    bool mine = false;
};

struct LeaderboardPage {
    std::string id;
    std::vector<LeaderboardRow> rows;  // best first, one per player
    int playerRank = 0;                // 0 when the player has no score on it
    int players = 0;
};

struct AchievementState {
    std::string id;
    double progress = 0;   // 0 to 100
    int64_t unlocked = 0;  // seconds since 1970; 0 while locked
};

class GamesService {
  public:
    virtual ~GamesService() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void Authenticate(ServiceDone done) = 0;
    // The message of a failed sign-in shown to the player; it names the account.
    virtual std::string AccountErrorText() const = 0;

    virtual void ReportScore(const std::string& leaderboardId, int64_t score, ServiceDone done) = 0;
    // progress 100 unlocks; an achievement unlocked once keeps its first time.
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                ServiceDone done) = 0;
    // Nothing while signed out or when the records cannot be read.
    virtual std::optional<bool> IsUnlocked(const std::string& achievementId) = 0;

    // The service's own views. An empty identifier shows every leaderboard.
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    virtual void ShowAchievements() = 0;
};
