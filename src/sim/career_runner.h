#pragma once
// Plays a career the way a player would, through the same start, next-match and end-of-match
// code as the screens, with results chosen by a policy instead of real matches. The career is
// reloaded from its file after every match.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/game_context.h"
#include "core/status.h"
#include "data/data_org.h"
#include "data/data_team.h"

enum class ResultPolicy { random, win, draw, lose, score };

// How the user's matches end: by a policy, or always with the same score.
struct Results {
    ResultPolicy policy = ResultPolicy::random;
    int mine = 0;  // with score: the user's goals, then the rival's
    int theirs = 0;

    Results(ResultPolicy policy = ResultPolicy::random) : policy(policy) {}
    // "random", "win", "draw", "lose" or "W-L": the user's goals first, each 0 to 5 (a
    // match has five shots a side; a level knockout match still goes to sudden death).
    static std::optional<Results> Parse(std::string_view text);
};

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
    explicit CareerRunner(Results results, bool reloadAfterEachMatch = true)
        : _results(results), _reload(reloadAfterEachMatch) {}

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

    // Opens a saved career ("game_" + id, or "game_" + id + "_2") as the saved-games list does;
    // why it could not ("" when it opened): no such file, or one that is damaged or belongs
    // under another name.
    static std::string OpenSaved(const std::string& file);
    // The user's matches of the current phase until the user's group has played that many
    // weeks, or has none left.
    Status PlayToWeek(int week);
    // Every match left: a league season to its end, a tournament through its phases.
    Status PlayToEnd();
    // The weeks the user's group of the current phase has played, and has in all.
    static int PlayedWeeks();
    static int WeekCount();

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

    Results _results;
    bool _reload;
    int _played = 0;
};
