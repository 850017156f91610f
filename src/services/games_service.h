#pragma once
// What the game asks of a games service: leaderboard scores and achievements by code. The
// competition reaches it only through Board, so careers and the simulator run the same code
// whichever service (or none) is behind it.

#include <string>

class GamesService {
  public:
    virtual ~GamesService() = default;
    virtual void ReportScore(const std::string& code, int score) = 0;
    // True when the service took the achievement.
    virtual bool ReportAchievement(const std::string& code) = 0;
};
