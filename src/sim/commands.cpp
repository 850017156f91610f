/*
 * Runs the simulator's commands: each checks its options, works through the competition code, and
 * reports as plain lines or one JSON document. The playing commands build a Session, whose runner
 * calls back for matches and events; text mode prints these at once, while both modes collect them
 * for Summary. The competition lives in shared League state, so a summary describes whatever is
 * loaded when it is taken and has to come before the next competition starts. Unusable arguments
 * return 2 and a failed run returns 1, in both cases before any JSON is printed.
 */
#include "sim/commands.h"

#include <cstdio>
#include <iostream>
#include <regex>

#include "competition/career_state.h"
#include "competition/competition_setup.h"
#include "competition/fixture.h"
#include "competition/fm_game_data.h"
#include "competition/hs_game_data.h"
#include "competition/league.h"
#include "competition/saved_games.h"
#include "competition/season_end.h"
#include "competition/tournament_start.h"
#include "data/data_manager.h"
#include "data/org.h"
#include "data/squads.h"
#include "math/random.h"
#include "sim/career_runner.h"
#include "sim/report.h"

namespace SimCommands {
namespace {

// Hands back the exit status so that a command can report and leave in one return statement. The
// text goes to stderr, which keeps stdout parseable under --json.
int BadArguments(const std::string& message) {
    std::fprintf(stderr, "setpiece-sim: %s\n", message.c_str());
    return 2;
}

int Failed(const std::string& message) {
    std::fprintf(stderr, "setpiece-sim: %s\n", message.c_str());
    return 1;
}

// The options were checked when parsed.
Results ResultsOf(const std::string& result) {
    // Text that does not parse would fall back to default Results instead of reading an empty
    // optional.
    return Results::Parse(result).value_or(Results());
}

// The user's team among the competition's candidates, or an error message.
DataTeamPtr ChooseTeam(const SimOptions& o, const DataOrg& org, std::string* error) {
    std::vector<DataTeamPtr> candidates = NewOrg::StartNewOrg(org);
    if (candidates.empty()) {
        *error = "competition " + org.kod + " has no teams";
        return nullptr;
    }
    // Equal flags mean that both options were given (true, true) or neither was (false, false);
    // only a mismatch names exactly one way to choose.
    if (o.randomTeam == o.team.has_value()) {
        *error = "give exactly one of --team ID and --random-team";
        return nullptr;
    }
    if (o.randomTeam) return Geom::SelectRandomObject(candidates);
    // Past the two checks above, randomTeam is false and so the team option must hold a value,
    // which makes the dereference valid.
    for (const DataTeamPtr& t : candidates) {
        if (t->id == *o.team) return t;
    }
    *error = "team " + std::to_string(*o.team) + " cannot play " + org.kod;
    return nullptr;
}

// Runs a career, printing its progress, and finishes with the competition's summary.
class Session {
  public:
    // The options are kept by reference and must outlive the session. Both callbacks capture this,
    // so a copied or moved session would leave the runner calling into the old object; keep it as
    // a local of the command.
    explicit Session(const SimOptions& o) : _o(o), _runner(ResultsOf(o.result)) {
        _runner.onMatch = [this](const PlayedMatch& played) {
            // Collected in text mode too, because Summary builds the same JSON part in both modes
            // and the text output reads the user's entry from it.
            _played.push_back(Report::PlayedJson(played));
            if (!_o.json) std::cout << Report::PlayedText(played) << "\n";
        };
        _runner.onEvent = [this](const std::string& event) {
            _events.push_back(event);
            // The standings are captured at the moment of this event, since League may hold other
            // groups by the time Summary runs. The comparison needs the runner's exact wording.
            if (event == "play-offs won") _playoffs = Report::CompetitionJson();
            if (!_o.json) std::cout << "-- " << event << "\n";
        };
    }

    CareerRunner& runner() { return _runner; }

    // The summary of the running competition, printed or kept for the JSON document.
    nlohmann::json Summary() {
        // The champion is asked for only once the competition is decided; a run stopped by
        // --to-week reports none.
        DataTeamPtr champion = Finished() ? SeasonEnd::Champion() : nullptr;
        nlohmann::json part = Report::CompetitionJson();
        part["user"] = Report::UserJson();
        part["matches"] = _played;
        part["events"] = _events;
        // The key is left out unless the play-offs event was seen, whereas "champion" below is
        // present in every summary, as null when there is none.
        if (!_playoffs.is_null()) part["playoffs"] = _playoffs;
        part["champion"] = champion ? nlohmann::json{{"id", champion->id}, {"team", champion->ad}}
                                    : nlohmann::json(nullptr);
        if (!_o.json) {
            // A single table makes sense only in the league phase; for the other phases the text
            // shows just the champion and the user.
            if (League::phase == Phase::none && League::group()) {
                std::cout << "\n" << Report::StandingsText(*League::group());
            }
            std::cout << "\n"
                      << (champion ? "champion: " + champion->ad : "no champion yet")
                      << "\nuser: " << part["user"].dump() << "\n";
        }
        // Emptied so that a second summary from the same session, the cup after a league season,
        // lists only its own matches and events.
        _played = nlohmann::json::array();
        _events = nlohmann::json::array();
        return part;
    }

  private:
    static bool Finished() {
        // Decided means that the current phase is the league or the final and its first group is
        // complete. A finished group stage or semi-final does not count, because another round
        // follows. The emptiness test has to come before front().
        auto groups = League::GetGroups(League::phase);
        return !groups.empty() && groups.front()->isCompleted() &&
               (League::phase == Phase::none || League::phase == Phase::final);
    }

    const SimOptions& _o;
    CareerRunner _runner;
    nlohmann::json _played = nlohmann::json::array();
    nlohmann::json _events = nlohmann::json::array();
    // Stays null until the play-offs event fills it.
    nlohmann::json _playoffs;
};

// In text mode this prints nothing, as the commands have already written their lines. It returns 0
// so that a command can end with it.
int Print(const SimOptions& o, const nlohmann::json& document) {
    if (o.json) std::cout << document.dump(2) << "\n";
    return 0;
}

}  // namespace

int Fixture(const SimOptions& o) {
    if (!o.teams) return BadArguments("fixture needs --teams N");
    // Without --periods each fixture is a single round. The parser limits both numbers, so
    // narrowing them to int loses nothing.
    const int periods = int(o.periods.value_or(1));
    nlohmann::json matches = nlohmann::json::array();
    for (const auto& m : DataManager::GenerateFixture(int(*o.teams), periods)) {
        if (o.json) {
            // Three values in braces become an array, not an object: week 1 with team 2 at home to
            // team 3 is written as [1, 2, 3].
            matches.push_back({m.week, m.homeNum, m.awayNum});
        } else {
            std::cout << m.week << " " << m.homeNum << " " << m.awayNum << "\n";
        }
    }
    return Print(o, {{"command", "fixture"}, {"matches", matches}});
}

int League(const SimOptions& o) {
    DataOrgPtr org = DataManager::CreateOrg(o.org);
    // The null test comes first because the other two read through org. National-team codes are
    // refused here and belong to the cup command.
    if (!org || org->takim_tur != TeamType::club || org->num != 1) {
        return BadArguments("'" + o.org + "' is not a league code");
    }
    std::string error;
    DataTeamPtr team = ChooseTeam(o, *org, &error);
    if (!team) return BadArguments(error);

    Session session(o);
    if (!o.json) std::cout << org->ad << " with " << team->ad << "\n";
    // Without --period the full season is played.
    if (Status s = session.runner().StartLeague(org, team, int(o.period.value_or(2))); !s.ok()) {
        return Failed(s.message());
    }
    // Stopping early returns before the cup step; the option check has already refused --cup
    // together with --to-week.
    if (o.toWeek) {
        if (Status s = session.runner().PlayToWeek(int(*o.toWeek)); !s.ok()) {
            return Failed(s.message());
        }
        return Print(o, {{"command", "league"}, {"league", session.Summary()}});
    }
    if (Status s = session.runner().PlayLeagueSeason(); !s.ok()) return Failed(s.message());
    // The league summary is taken before entering the cup, while League still describes the
    // league; it also clears the match and event lists for the cup's own summary.
    nlohmann::json document = {{"command", "league"}, {"league", session.Summary()}};
    if (!o.cup.empty()) {
        Status saved = Status::Ok();
        // Two outputs keep two kinds of refusal apart. A failed save ends the command with 1,
        // while a team that may not enter is a normal result: the reason goes into the document
        // and the exit status stays 0.
        if (session.runner().EnterClubCup(o.cup, &error, &saved)) {
            if (Status s = session.runner().PlayTournament(); !s.ok()) return Failed(s.message());
            document["cup"] = session.Summary();
        } else if (!saved.ok()) {
            return Failed(saved.message());
        } else {
            document["cup"] = {{"entered", false}, {"reason", error}};
            if (!o.json) std::cout << error << "\n";
        }
    }
    return Print(o, document);
}

int Cup(const SimOptions& o) {
    DataOrgPtr org = DataManager::CreateOrg(o.org);
    if (!org || org->takim_tur != TeamType::national) {
        return BadArguments("'" + o.org + "' is not a national-team cup code");
    }
    std::string error;
    DataTeamPtr team = ChooseTeam(o, *org, &error);
    if (!team) return BadArguments(error);

    Session session(o);
    if (!o.json) std::cout << org->ad << " with " << team->ad << "\n";
    if (Status s = session.runner().StartNationalCup(org, team); !s.ok())
        return Failed(s.message());
    // Either call leaves its outcome in one Status, so a cup stopped at a week and a cup played
    // through share the failure check and the summary.
    Status played =
        o.toWeek ? session.runner().PlayToWeek(int(*o.toWeek)) : session.runner().PlayTournament();
    if (!played.ok()) return Failed(played.message());
    return Print(o, {{"command", "cup"}, {"cup", session.Summary()}});
}

int Draw(const SimOptions& o) {
    DataOrgPtr org = DataManager::CreateOrg(o.org);
    // A code whose format has no groups cannot be drawn, so it is refused like an unknown one.
    if (!org || TournamentStart::FormatOf(org->kod).groupCount == 0) {
        return BadArguments("'" + o.org + "' is not a tournament code");
    }
    auto entry = TournamentStart::StartTournament(0, org, org, 0, {});
    nlohmann::json pots = nlohmann::json::object();
    // One pass over the teams for each pot prints them in pot order and keeps their entry order
    // within a pot. A team whose torba lies outside 1 to 4 would not be listed.
    for (int pot = 1; pot <= 4; ++pot) {
        nlohmann::json teams = nlohmann::json::array();
        if (!o.json) std::cout << "pot " << pot << ":";
        for (const DataTeamPtr& t : entry.teams) {
            if (t->torba != pot) continue;
            teams.push_back({{"id", t->id}, {"team", t->ad}, {"country", t->ulke}});
            if (!o.json) std::cout << "  " << t->ad << " (" << t->ulke << ")";
        }
        if (!o.json) std::cout << "\n";
        // JSON object keys are strings, so the pots are keyed "1" to "4".
        pots[std::to_string(pot)] = teams;
    }
    // The pots are listed before the draw, so in text mode they are still shown when it fails.
    if (!TournamentStart::DoCreateGroups(entry)) return Failed("a pot ran out of teams");
    nlohmann::json groups = nlohmann::json::array();
    // The drawn groups are read back from League, not from entry.
    for (const auto& g : League::GetGroups(Phase::groups)) {
        nlohmann::json teams = nlohmann::json::array();
        if (!o.json) std::cout << "group " << g->name() << ":";
        for (const DataTeamPtr& t : g->teams) {
            teams.push_back(
                {{"id", t->id}, {"team", t->ad}, {"country", t->ulke}, {"pot", t->torba}});
            if (!o.json) std::cout << "  " << t->ad;
        }
        if (!o.json) std::cout << "\n";
        groups.push_back({{"name", g->name()}, {"teams", teams}});
    }
    return Print(o, {{"command", "draw"}, {"org", org->kod}, {"pots", pots}, {"groups", groups}});
}

int Advance(const SimOptions& o) {
    // The whole name must match: game_12 and game_12_2 pass, while game_12_3 or a name with a
    // folder in front is refused before any file is opened.
    if (!std::regex_match(o.save, std::regex("game_[0-9]+(_2)?"))) {
        return BadArguments("'" + o.save + "' is not a career save (game_ID or game_ID_2)");
    }
    // An empty string means that the save was opened; otherwise it is the reason, completed here
    // with the folder.
    if (std::string why = CareerRunner::OpenSaved(o.save); !why.empty()) {
        return BadArguments(why + " in " + o.dataDir);
    }
    // Both counts describe the career just opened, so they must be read after OpenSaved.
    const int played = CareerRunner::PlayedWeeks();
    const int weeks = CareerRunner::WeekCount();
    // The first three states refuse even --to-end, because nothing is left for the user to play.
    // Any state not named here is taken as a played-out phase, which only --to-end may carry on
    // from.
    switch (CurrentCareerState()) {
        case CareerState::seasonOver:
            return BadArguments(o.save + " is finished: its season is over");
        case CareerState::eliminated:
            return BadArguments(o.save + " is finished: the user is out");
        case CareerState::none:
            return BadArguments(o.save + " has no group of the user to play on in");
        case CareerState::nextMatch:
            break;
        default:
            if (!o.toEnd) {
                return BadArguments(o.save + " has played its phase: only --to-end goes on");
            }
    }
    // With 5 weeks played, no option means week 6, --to-week 5 is accepted and --to-week 4 is
    // refused below. Under --to-end this value is not used.
    const int week = o.toWeek ? int(*o.toWeek) : played + 1;
    if (!o.toEnd && week < played) {
        return BadArguments("week " + std::to_string(week) + " is behind " + o.save +
                            ", which has played " + std::to_string(played));
    }
    // The option parser allows up to 1000 weeks, so the phase's real length has to be checked
    // here.
    if (!o.toEnd && week > weeks) {
        return BadArguments("the phase of " + o.save + " has " + std::to_string(weeks) +
                            " weeks, not " + std::to_string(week));
    }

    Session session(o);
    if (!o.json) {
        std::cout << League::org->ad << " with " << User.team->ad << ", week " << played << "/"
                  << weeks << "\n";
    }
    Status done = o.toEnd ? session.runner().PlayToEnd() : session.runner().PlayToWeek(week);
    if (!done.ok()) return Failed(done.message());
    return Print(o, {{"command", "advance"}, {"save", o.save}, {"career", session.Summary()}});
}

int Saves(const SimOptions& o) {
    SavedCareers careers = SavedGames::List();
    // Builds the JSON list and, in text mode, prints a line for each career on the way. The first
    // save of a pair is read without a test, while the second may be null and only sets a flag.
    auto entries = [&](const std::vector<SavedCareer>& list, const char* kind) {
        nlohmann::json out = nlohmann::json::array();
        for (const SavedCareer& c : list) {
            const GameData& g = *c.first;
            nlohmann::json e = {{"org", g.org->kod},
                                {"org_name", g.org->ad},
                                {"team_id", g.team_id},
                                {"team", g.team->ad},
                                {"week", g.week},
                                {"week_count", g.weekCount},
                                {"phase", Report::PhaseName(g.phase)},
                                {"xp", g.score},
                                {"eliminated", g.eliminated},
                                {"has_second", c.second != nullptr}};
            if (!o.json) {
                std::cout << kind << " " << g.org->kod << "  " << g.team->ad << "  week " << g.week
                          << "/" << g.weekCount << "  " << Report::PhaseName(g.phase) << "  "
                          << g.score << " XP" << (c.second ? "  (+ cup)" : "") << "\n";
            }
            out.push_back(e);
        }
        return out;
    };
    // Braced lists are evaluated from left to right, so the league lines are printed before the
    // cup lines.
    nlohmann::json document = {
        {"command", "saves"},
        {"leagues", entries(careers.leagues, "league")},
        {"cups", entries(careers.cups, "cup")},
        {"friendly_club_xp", FMGameData::current->club_score},
        {"friendly_national_xp", FMGameData::current->nat_score},
        {"challenge_best",
         {{"score", HSGameData::current->score}, {"level", HSGameData::current->level}}}};
    return Print(o, document);
}

}  // namespace SimCommands
