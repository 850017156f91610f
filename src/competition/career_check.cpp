#include "competition/career_check.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "competition/tournament_start.h"
#include "data/data_manager.h"
#include "data/reference_tables.h"

namespace CareerCheck {
namespace {

// What a career file can hold, by its competition and the one it was entered from.
enum class Kind { league, playoffs, tournament };

struct GroupShape {
    Phase phase = Phase::none;
    std::set<int> teams;
    std::map<std::pair<int, int>, int> meetings;
    int matchCount = 0;

    int weekCount() const { return matchCount / (int(teams.size()) / 2); }
};

std::string Fault(const std::string& field, long long value, const std::string& why) {
    return field + " " + std::to_string(value) + ": " + why;
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

bool IsLeague(const DataOrg& org) {
    return org.takim_tur == TeamType::club && org.num == 1;
}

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

bool PhaseFits(Kind kind, Phase phase) {
    switch (kind) {
        case Kind::league:
            return phase == Phase::none;
        case Kind::playoffs:
            return phase == Phase::playoff1 || phase == Phase::playoff2;
        case Kind::tournament:
            return phase >= Phase::groups && phase <= Phase::final;
    }
    return false;
}

std::set<int> KnownTeams() {
    std::set<int> ids;
    for (const DataTeam& team : ReferenceTables::Get().teams) ids.insert(team.id);
    return ids;
}

// Checks the matches one by one and gathers the shape of each group; "" when they are sound.
std::string ReadGroups(const GameData& data, const DataOrg& org, Kind kind,
                       std::vector<GroupShape>& groups) {
    const std::set<int> known = KnownTeams();
    const int maxGroups = kind == Kind::league ? 1 : kMaxGroupsPerPhase;
    std::map<Phase, int> groupsOfPhase;
    for (size_t i = 0; i < data.matches.size(); ++i) {
        const DataMatchPtr& m = data.matches[i];
        const std::string name = "matches[" + std::to_string(i) + "]";
        if (!m) return name + ": missing";
        const int next = int(groups.size());
        if (m->grp_id != next && m->grp_id != next - 1) {
            return Fault(name + ".grp_id", m->grp_id, "groups are numbered 0, 1, 2 ... in order");
        }
        if (m->grp_id == next) {
            if (!PhaseFits(kind, m->phase) || (next > 0 && m->phase < groups.back().phase)) {
                return Fault(name + ".phase", int(m->phase), "not the next phase of the career");
            }
            if (++groupsOfPhase[m->phase] > maxGroups) {
                return Fault(name + ".grp_id", m->grp_id, "too many groups in its phase");
            }
            groups.push_back({m->phase});
        } else if (m->phase != groups.back().phase) {
            return Fault(name + ".phase", int(m->phase), "differs from its group's");
        }
        if (!InRange(m->durum, 0, 1)) return Fault(name + ".durum", m->durum, "neither 0 nor 1");
        if (!known.count(m->t1_id)) return Fault(name + ".t1_id", m->t1_id, "not a team");
        if (!known.count(m->t2_id)) return Fault(name + ".t2_id", m->t2_id, "not a team");
        if (m->t1_id == m->t2_id) return Fault(name + ".t2_id", m->t2_id, "plays itself");
        if (!InRange(m->skor1, 0, kMaxGoals)) return Fault(name + ".skor1", m->skor1, "no score");
        if (!InRange(m->skor2, 0, kMaxGoals)) return Fault(name + ".skor2", m->skor2, "no score");
        GroupShape& group = groups.back();
        group.teams.insert({m->t1_id, m->t2_id});
        if (int(group.teams.size()) > org.takim_say) {
            return name + ": its group has more teams than " + org.kod;
        }
        group.matchCount += 1;
        // A home-and-away fixture is the longest: each pair meets twice at most.
        if (++group.meetings[std::minmax(m->t1_id, m->t2_id)] > 2) {
            return Fault(name + ".t2_id", m->t2_id, "meets its opponent a third time");
        }
    }
    return "";
}

std::string CheckWeeks(const GameData& data, const std::vector<GroupShape>& groups) {
    for (size_t i = 0; i < data.matches.size(); ++i) {
        const DataMatch& m = *data.matches[i];
        const int weeks = groups[size_t(m.grp_id)].weekCount();
        if (!InRange(m.hafta, 1, weeks)) {
            return Fault("matches[" + std::to_string(i) + "].hafta", m.hafta,
                         "outside the fixture's " + std::to_string(weeks) + " weeks");
        }
    }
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

std::string CheckUser(const GameData& data, Kind kind, const std::vector<GroupShape>& groups) {
    if (groups.empty()) return "";
    const bool inPhase = std::any_of(groups.begin(), groups.end(), [&](const GroupShape& g) {
        return g.phase == data.phase && g.teams.count(data.team_id);
    });
    if (!inPhase) return Fault("team_id", data.team_id, "has no group in the career's phase");
    // A tournament's phase moves on only by building the next round.
    if (kind == Kind::tournament && data.phase != groups.back().phase) {
        return Fault("phase", int(data.phase), "a later round has been drawn");
    }
    return "";
}

std::string CheckPlayerStats(const GameData& data) {
    for (size_t i = 0; i < data.playerStats.size(); ++i) {
        const DataPlayerStatsPtr& s = data.playerStats[i];
        const std::string name = "playerStats[" + std::to_string(i) + "]";
        if (!s) return name + ": missing";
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
    if (!PhaseFits(*kind, data.phase)) {
        return Fault("phase", int(data.phase), "not a phase of " + org->kod);
    }
    if (!InRange(data.score, 0, kMaxScore)) return Fault("score", data.score, "no XP total");
    if (*kind == Kind::league && data.eliminated) {
        return Fault("eliminated", 1, "nobody is knocked out of a league");
    }
    if (!KnownTeams().count(data.team_id)) return Fault("team_id", data.team_id, "not a team");

    std::vector<GroupShape> groups;
    if (std::string fault = ReadGroups(data, *org, *kind, groups); !fault.empty()) return fault;
    if (std::string fault = CheckWeeks(data, groups); !fault.empty()) return fault;
    if (std::string fault = CheckUser(data, *kind, groups); !fault.empty()) return fault;
    return CheckPlayerStats(data);
}

}  // namespace CareerCheck
