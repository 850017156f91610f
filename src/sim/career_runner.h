#pragma once
// Plays a career the way a player would, through the same start, next-match and end-of-match
// code as the screens, with results chosen by a policy instead of real matches. The career is
// reloaded from its file after every match.

#include <functional>
#include <string>
#include <vector>

#include "context/game_context.h"
#include "core/status.h"
#include "data/data_org.h"
#include "data/data_team.h"

enum class ResultPolicy { random, win, draw, lose };

// One match the user played, as the progress lines report it.
struct PlayedMatch {
    Phase phase = Phase::none;
    int week = 0;
    int homeId = 0;
    int awayId = 0;
    int homeGoals = 0;
    int awayGoals = 0;
    bool suddenDeath = false;
    int xp = 0;
};

class CareerRunner {
  public:
    explicit CareerRunner(ResultPolicy policy, bool reloadAfterEachMatch = true)
        : _policy(policy), _reload(reloadAfterEachMatch) {}

    // Called after every played match, once the career has been reloaded.
    std::function<void(const PlayedMatch&)> onMatch;
    // Called when a tournament phase is judged (advanced, eliminated, final tournament).
    std::function<void(const std::string&)> onEvent;

    Status StartLeague(const DataOrgPtr& org, const DataTeamPtr& team, int period);
    Status PlayLeagueSeason();
    Status StartNationalCup(const DataOrgPtr& org, const DataTeamPtr& team);
    // The club cup after a finished league season; false (with the reason) when not offered.
    bool EnterClubCup(const std::string& code, std::string* why, Status* saved);
    // Plays the running tournament (play-offs and the final tournament of a national-team cup,
    // or a club cup) until the final is complete or the user is out. Play-offs reopened after
    // their final tournament was entered stop there: that goes on in its own file.
    Status PlayTournament();

    // More than any career plays (a league season and a club cup make 51): a runner that gets
    // here is stuck.
    static constexpr int kMaxMatches = 500;
    int matchesPlayed() const { return _played; }

    // The user's position in the league table.
    static int UserPosition();

  private:
    Status PlayNextMatch(MatchMode mode);
    Status Reload();
    Status EnterFinalTournament();
    void Emit(const std::string& event) {
        if (onEvent) onEvent(event);
    }

    ResultPolicy _policy;
    bool _reload;
    int _played = 0;
};
