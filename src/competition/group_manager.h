#pragma once
// One round-robin unit of a competition (a league season, a tournament group or a knockout tie
// of two): its teams, fixture, week counter and standings, and the simulated results of the
// matches the user does not play.

#include <memory>
#include <string>
#include <vector>

#include "competition/match_weeks.h"
#include "data/data_match.h"
#include "data/data_match_stats.h"
#include "data/data_team.h"
#include "data/enums.h"

class GroupManager {
  public:
    // Strength class of a team.
    enum class Guc { zayif = 0, orta = 1, yuksek = 2 };
    // How far apart the classes of two teams are.
    enum class Denklik { denk = 0, zayifOrta = 1, zayifYuksek = 2, ortaYuksek = 3 };

  private:
    int _week = 0;  // last week played; 0 before the first
    // Made when the stats are, and again if the match list has changed length since.
    mutable MatchWeeks _weeks;

    const MatchWeeks& Weeks() const;
    // Ranks on the played matches up to lastWeek, by name or by the standings order.
    void Rank(int lastWeek, bool byName);

  public:
    int id = 0;
    Phase phase = Phase::none;
    std::vector<DataTeamPtr> teams;
    std::vector<DataMatchPtr> matches;
    std::vector<DataMatchStatsPtr> stats;

    // "A" for id 0 up to "H" for id 7; beyond the letters, the number id + 1.
    std::string name() const;
    int teamCount() const { return static_cast<int>(teams.size()); }
    int weekCount() const;
    // _week and _week + 1, kept within 1 .. weekCount (the lower bound wins when weekCount is 0).
    int week() const;
    int nextWeek() const;
    bool isCompleted() const { return _week == weekCount(); }

    // Takes the teams, builds the fixture of this group's id and phase, and ranks the teams.
    void Create(std::vector<DataTeamPtr> teams, int periodCount);
    void DefineTeamObj();
    void CreateStats();
    // Reloads every row from the played matches of weeks 1 .. GetWeek() and re-ranks them,
    // marking the moves. The results of weeks before the last are taken as final once ranked.
    void UpdateStats();
    // Ranks a loaded group the way the game ranked it while it was played: at creation and
    // after each week. Level rows therefore come back in the order they had when it was saved.
    void ReplayStats();

    void ResetWeek() { _week = 0; }
    void IncWeek() { ++_week; }
    int GetWeek() const { return _week; }
    void SetWeek(int value) { _week = value; }

    DataTeamPtr GetTeam(int team_id) const;
    DataMatchStatsPtr GetTeamStats(int team_id) const;
    DataMatchPtr GetMatch(int week, int team_id) const;
    std::vector<DataMatchPtr> GetMatches(MatchFindType type) const;
    std::vector<DataMatchPtr> GetWeekMatches(int week) const;
    std::vector<DataMatchPtr> GetTeamMatches(MatchFindType type, int team_id) const;

    // Simulates every match of the week, played before or not.
    void PlayWeekMatches(int week, bool homeFactor, bool drawFactor);

    static Guc GetGuc(int value);
    static Denklik GetDenklik(Guc value1, Guc value2);
    // Weights of home win, away win and, with drawFactor, draw, for strengths g1 (home) and g2.
    static std::vector<int> OutcomeWeights(int g1, int g2, bool homeFactor, bool drawFactor);
    // Gives the match a random result from the strengths of its two teams.
    static void PlayMatch(const DataMatchPtr& match, bool homeFactor, bool drawFactor);
};
using GroupManagerPtr = std::shared_ptr<GroupManager>;
