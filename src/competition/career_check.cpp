/*
 * Checks a loaded career from the outside in and reports the first field that breaks a rule.
 * FirstFault settles the competition, its kind and the user's team, then ReadGroups walks the
 * matches once and gathers them into a GroupShape per group. The later checks work on that list,
 * so their order matters: CheckFixtures proves each group a whole round robin and fills in its
 * legs, CheckWeeks needs the legs to know the number of weeks, and CheckUser looks for the user
 * among the groups. An empty string means a check found nothing.
 */
#include "competition/career_check.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "competition/tournament.h"
#include "competition/tournament_start.h"
#include "data/data_manager.h"
#include "data/reference_tables.h"

namespace CareerCheck {
namespace {

// What a career file can hold, by its competition and the one it was entered from.
enum class Kind { league, playoffs, tournament };

// Holds references only, so the GameData and the DataOrg must outlive it; FirstFault keeps both
// alive while the checks run.
struct Career {
    const GameData& data;
    const DataOrg& org;
    Kind kind;
};

// The groups of a phase as the game builds them: how many, of how many teams, each pair
// meeting how often. A league season takes any even number of its teams, once or twice.
struct PhaseShape {
    int groups = 0;  // 0: not a phase of this career
    int teams = 0;   // 0: any even number up to the competition's
    int legs = 0;    // 0: one or two, the same for every pair
};

// Turns a phase into the groups it must have. A result with groups 0 means the phase does not
// belong to this kind of career, which the callers test for.
PhaseShape ShapeOf(const Career& c, Phase phase) {
    switch (c.kind) {
        case Kind::league:
            return phase == Phase::none ? PhaseShape{1, 0, 0} : PhaseShape{};
        case Kind::playoffs:
            return phase == Phase::playoff1 || phase == Phase::playoff2 ? PhaseShape{1, 2, 2}
                                                                        : PhaseShape{};
        case Kind::tournament:
            break;
    }
    const std::string& code = c.org.kod;
    if (phase == Phase::groups) {
        const TournamentFormat format = TournamentStart::FormatOf(code);
        return {format.groupCount, 4, format.groupLegs};
    }
    // Indexed by the distance from roundOf16, so the knockout phases must be consecutive in Phase:
    // roundOf16 gives 8 ties, final gives 1.
    const int ties[] = {8, 4, 2, 1};  // round of 16 to the final
    if (phase < Phase::roundOf16 || phase > Phase::final) return {};
    // A format that goes from its groups straight to a later round has no round of 16.
    if (phase == Phase::roundOf16 && Tournament::NextPhase(Phase::groups, code) != phase) return {};
    return {ties[int(phase) - int(Phase::roundOf16)], 2, Tournament::KnockoutLegs(phase, code)};
}

Phase FirstPhase(Kind kind) {
    if (kind == Kind::league) return Phase::none;
    return kind == Kind::playoffs ? Phase::playoff1 : Phase::groups;
}

// Where nothing follows, the phase itself comes back, so ReadGroups then accepts more groups of
// the same phase only.
Phase PhaseAfter(const Career& c, Phase phase) {
    if (phase == Phase::playoff1) return Phase::playoff2;
    if (c.kind != Kind::tournament || phase == Phase::final) return phase;
    return Tournament::NextPhase(phase, c.org.kod);
}

// What ReadGroups learns about one group. legs stays 0 until CheckFixtures sets it, and weekCount
// means nothing before that: 4 teams with 2 legs give (4 - 1) * 2 = 6 weeks.
struct GroupShape {
    Phase phase = Phase::none;
    size_t firstMatch = 0;
    std::set<int> teams;
    std::map<std::pair<int, int>, int> meetings;
    int legs = 0;

    int weekCount() const { return (int(teams.size()) - 1) * legs; }
};

std::string Fault(const std::string& field, long long value, const std::string& why) {
    return field + " " + std::to_string(value) + ": " + why;
}

std::string MatchName(size_t i) {
    return "matches[" + std::to_string(i) + "]";
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

bool IsLeague(const DataOrg& org) {
    return org.takim_tur == TeamType::club && org.num == 1;
}

// Without a parent a career is a league or the national play-offs. With one it is a tournament,
// which needs a format with groups and the right origin: a club cup is entered from a league, a
// national tournament from its own competition, so there parent and org have the same id.
std::optional<Kind> KindOf(const DataOrg& org, const DataOrg* parent) {
    if (!parent) {
        if (IsLeague(org)) return Kind::league;
        if (org.takim_tur == TeamType::national) return Kind::playoffs;
        return std::nullopt;
    }
    if (TournamentStart::FormatOf(org.kod).groupCount == 0) return std::nullopt;
    const bool clubCup = org.takim_tur == TeamType::club && IsLeague(*parent);
    const bool finalTournament = org.takim_tur == TeamType::national && parent->id == org.id;
    if (clubCup || finalTournament) return Kind::tournament;
    return std::nullopt;
}

std::set<int> Ids(const std::vector<DataTeamPtr>& teams) {
    std::set<int> ids;
    for (const DataTeamPtr& t : teams) ids.insert(t->id);
    return ids;
}

// The teams the user may have chosen to play this career with.
std::set<int> UserCandidates(const Career& c, const DataOrg* parent) {
    if (c.org.takim_tur == TeamType::national) {
        return Ids(DataManager::CreateTeams(TeamType::national, c.org.bolge));
    }
    // Only a club tournament reaches parent here, and KindOf grants that kind only with a parent,
    // so the pointer is set.
    return Ids(DataManager::CreateTeams(c.kind == Kind::league ? c.org.id : parent->id));
}

// The checks of one match on its own; "" when it is sound.
std::string CheckMatch(const DataMatch& m, const std::string& name, const std::set<int>& known) {
    if (!InRange(m.durum, 0, 1)) return Fault(name + ".durum", m.durum, "neither 0 nor 1");
    if (!known.count(m.t1_id)) return Fault(name + ".t1_id", m.t1_id, "not a team");
    if (!known.count(m.t2_id)) return Fault(name + ".t2_id", m.t2_id, "not a team");
    if (m.t1_id == m.t2_id) return Fault(name + ".t2_id", m.t2_id, "plays itself");
    if (!InRange(m.skor1, 0, kMaxGoals)) return Fault(name + ".skor1", m.skor1, "no score");
    if (!InRange(m.skor2, 0, kMaxGoals)) return Fault(name + ".skor2", m.skor2, "no score");
    return "";
}

// Reads the matches into their groups: groups numbered from 0 in the order of their phases,
// each phase with the groups, teams and meetings of its format.
std::string ReadGroups(const Career& c, std::vector<GroupShape>& groups) {
    std::set<int> known;
    for (const DataTeam& team : ReferenceTables::Get().teams) known.insert(team.id);
    std::map<Phase, int> groupsOfPhase;
    std::map<std::pair<Phase, int>, int> groupOf;  // (phase, team) -> group id
    for (size_t i = 0; i < c.data.matches.size(); ++i) {
        const DataMatchPtr& m = c.data.matches[i];
        const std::string name = MatchName(i);
        if (!m) return name + ": missing";
        const int next = int(groups.size());
        // With two groups read, next is 2: a match may carry 1, to continue the last group, or 2,
        // to open a new one. The empty test rejects -1 on the first match, where next - 1 would
        // allow it.
        if (m->grp_id != next && (m->grp_id != next - 1 || groups.empty())) {
            return Fault(name + ".grp_id", m->grp_id, "groups are numbered 0, 1, 2 ... in order");
        }
        const PhaseShape shape = ShapeOf(c, m->phase);
        if (m->grp_id == next) {
            // The first group must be of the kind's opening phase; a later one stays in the phase
            // of the group before it or moves one phase on.
            const Phase last = groups.empty() ? FirstPhase(c.kind) : groups.back().phase;
            const bool inOrder =
                m->phase == last || (!groups.empty() && m->phase == PhaseAfter(c, last));
            if (shape.groups == 0 || !inOrder) {
                return Fault(name + ".phase", int(m->phase), "not the next phase of the career");
            }
            if (++groupsOfPhase[m->phase] > shape.groups) {
                return Fault(name + ".grp_id", m->grp_id, "one group more than its phase has");
            }
            groups.push_back({m->phase, i});
        } else if (m->phase != groups.back().phase) {
            return Fault(name + ".phase", int(m->phase), "differs from its group's");
        }
        if (std::string fault = CheckMatch(*m, name, known); !fault.empty()) return fault;
        for (int id : {m->t1_id, m->t2_id}) {
            // emplace leaves an existing entry as it is and returns it, so a team seen before in
            // this phase yields its earlier group. With the phase in the key, the same team may
            // appear again in the next round.
            if (groupOf.emplace(std::pair{m->phase, id}, m->grp_id).first->second != m->grp_id) {
                return Fault(name + " team", id, "in two groups of one phase");
            }
        }
        GroupShape& group = groups.back();
        group.teams.insert({m->t1_id, m->t2_id});
        const int teams = shape.teams > 0 ? shape.teams : c.org.takim_say;
        if (int(group.teams.size()) > teams) return name + ": its group has too many teams";
        // minmax orders the ids, so 7 against 3 and 3 against 7 both count for the pair (3, 7).
        const int meetings = ++group.meetings[std::minmax(m->t1_id, m->t2_id)];
        if (meetings > (shape.legs > 0 ? shape.legs : 2)) {
            return Fault(name + ".t2_id", m->t2_id, "meets its opponent once too often");
        }
    }
    // Too many groups were refused above; this finds a phase that has begun with too few.
    for (const auto& [phase, count] : groupsOfPhase) {
        if (count != ShapeOf(c, phase).groups) {
            return Fault("phase " + std::to_string(int(phase)) + " groups", count,
                         "not the number its format draws");
        }
    }
    return "";
}

// Every group is a whole round robin: each pair of its teams meets as often as the others.
std::string CheckFixtures(const Career& c, std::vector<GroupShape>& groups) {
    for (GroupShape& g : groups) {
        const std::string name = MatchName(g.firstMatch) + ".grp_id";
        const PhaseShape shape = ShapeOf(c, g.phase);
        const int n = int(g.teams.size());
        // ReadGroups only limited the team count from above, so a group that is too small or odd
        // shows here.
        if ((shape.teams > 0 && n != shape.teams) || n % 2 != 0) {
            return Fault(name, c.data.matches[g.firstMatch]->grp_id,
                         std::to_string(n) + " teams, no fixture of the format");
        }
        // A league's legs come from its first pair, and the test below holds the other pairs to
        // it. Each group has at least one match by now, so the map is not empty.
        g.legs = shape.legs > 0 ? shape.legs : g.meetings.begin()->second;
        // n teams form n * (n - 1) / 2 pairs, so 4 teams need 6 entries; fewer means a pair never
        // met.
        const bool whole = int(g.meetings.size()) == n * (n - 1) / 2 &&
                           std::all_of(g.meetings.begin(), g.meetings.end(),
                                       [&](const auto& pair) { return pair.second == g.legs; });
        if (!whole) {
            return Fault(name, c.data.matches[g.firstMatch]->grp_id, "its fixture is not whole");
        }
    }
    return "";
}

// Weeks from 1 to the fixture's length, each team once a week.
std::string CheckWeeks(const GameData& data, const std::vector<GroupShape>& groups) {
    std::set<std::tuple<int, int, int>> busy;  // group, team, week
    for (size_t i = 0; i < data.matches.size(); ++i) {
        const DataMatch& m = *data.matches[i];
        // ReadGroups has shown that the matches are not null and that grp_id is an index into
        // groups.
        const int weeks = groups[size_t(m.grp_id)].weekCount();
        const std::string name = MatchName(i) + ".hafta";
        if (!InRange(m.hafta, 1, weeks)) {
            return Fault(name, m.hafta,
                         "outside the fixture's " + std::to_string(weeks) + " weeks");
        }
        // insert reports false for an entry already there, so either team's second match in a week
        // is found.
        if (!busy.insert({m.grp_id, m.t1_id, m.hafta}).second ||
            !busy.insert({m.grp_id, m.t2_id, m.hafta}).second) {
            return Fault(name, m.hafta, "a team of it plays twice that week");
        }
    }
    // weekCount is held against the first group alone. A career with no matches must have 0 here,
    // and the lower bound below drops to 0 with it, so week must be 0 too.
    const int firstWeeks = groups.empty() ? 0 : groups.front().weekCount();
    if (data.weekCount != firstWeeks) {
        return Fault("weekCount", data.weekCount,
                     "the fixture has " + std::to_string(firstWeeks) + " weeks");
    }
    if (!InRange(data.week, std::min(1, firstWeeks), firstWeeks)) {
        return Fault("week", data.week, "outside the fixture");
    }
    return "";
}

// The user is in the career's phase (in a tournament, its last round; in the play-offs, both
// ties, against weak teams of the own zone as the draw chose them).
std::string CheckUser(const Career& c, const std::vector<GroupShape>& groups) {
    const GameData& d = c.data;
    if (groups.empty()) return "";
    auto holdsUser = [&](const GroupShape& g) { return g.teams.count(d.team_id) > 0; };
    const bool inPhase = std::any_of(groups.begin(), groups.end(), [&](const GroupShape& g) {
        return g.phase == d.phase && holdsUser(g);
    });
    if (!inPhase) return Fault("team_id", d.team_id, "has no group in the career's phase");
    // Groups are in phase order, so the last one shows the latest round drawn. Play-offs are
    // exempt: phase may be playoff1 while a playoff2 tie is already listed.
    if (c.kind == Kind::tournament && d.phase != groups.back().phase) {
        return Fault("phase", int(d.phase), "a later round has been drawn");
    }
    if (c.kind != Kind::playoffs) return "";
    if (!std::all_of(groups.begin(), groups.end(), holdsUser)) {
        return Fault("team_id", d.team_id, "missing from a play-off");
    }
    // CupStart's pool: weak teams (pot 0 or 4) of the user's zone among the cup's candidates.
    const DataTeamPtr user = DataManager::CreateTeam(d.team_id);
    std::set<int> pool;
    for (const DataTeamPtr& t : DataManager::CreateTeams(TeamType::national, c.org.bolge)) {
        t->DefineOrg(c.org.num);
        if (t->bolge == user->bolge && (t->torba == 0 || t->torba == 4)) pool.insert(t->id);
    }
    // The user's own id is let through, since it need not be in the pool.
    for (const GroupShape& g : groups) {
        for (int id : g.teams) {
            if (id != d.team_id && !pool.count(id)) {
                return Fault(MatchName(g.firstMatch) + " team", id,
                             "not a play-off opponent of the user's zone");
            }
        }
    }
    return "";
}

std::string CheckPlayerStats(const GameData& data) {
    for (size_t i = 0; i < data.playerStats.size(); ++i) {
        const DataPlayerStatsPtr& s = data.playerStats[i];
        const std::string name = "playerStats[" + std::to_string(i) + "]";
        if (!s) return name + ": missing";
        // Names paired with values let one loop build faults such as "playerStats[2].gol -1: no
        // count".
        const std::pair<const char*, int> counts[] = {
            {".mac", s->mac}, {".sut", s->sut}, {".gol", s->gol}, {".kurtaris", s->kurtaris}};
        for (const auto& [field, value] : counts) {
            if (!InRange(value, 0, kMaxStatistic)) return Fault(name + field, value, "no count");
        }
    }
    return "";
}

}  // namespace

std::string FirstFault(const GameData& data) {
    DataOrgPtr org = DataManager::CreateOrg(data.org_id);
    if (!org) return Fault("org_id", data.org_id, "not a competition");
    // 0 stands for no parent; any other id has to name a competition.
    DataOrgPtr parent =
        data.parentOrg_id == 0 ? nullptr : DataManager::CreateOrg(data.parentOrg_id);
    if (data.parentOrg_id != 0 && !parent) {
        return Fault("parentOrg_id", data.parentOrg_id, "not a competition");
    }
    const std::optional<Kind> kind = KindOf(*org, parent.get());
    if (!kind) {
        return parent ? Fault("parentOrg_id", data.parentOrg_id, "cannot lead to " + org->kod)
                      : Fault("org_id", data.org_id, org->kod + " is entered from another");
    }
    const Career c{data, *org, *kind};
    if (ShapeOf(c, data.phase).groups == 0) {
        return Fault("phase", int(data.phase), "not a phase of " + org->kod);
    }
    if (!InRange(data.score, 0, kMaxScore)) return Fault("score", data.score, "no XP total");
    if (*kind == Kind::league && data.eliminated) {
        return Fault("eliminated", 1, "nobody is knocked out of a league");
    }
    if (!UserCandidates(c, parent.get()).count(data.team_id)) {
        return Fault("team_id", data.team_id, "cannot play " + org->kod);
    }
    std::vector<GroupShape> groups;
    if (std::string fault = ReadGroups(c, groups); !fault.empty()) return fault;
    if (std::string fault = CheckFixtures(c, groups); !fault.empty()) return fault;
    if (std::string fault = CheckWeeks(data, groups); !fault.empty()) return fault;
    if (std::string fault = CheckUser(c, groups); !fault.empty()) return fault;
    return CheckPlayerStats(data);
}

}  // namespace CareerCheck
