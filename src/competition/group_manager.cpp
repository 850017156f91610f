/*
 * Runs one group: its fixture, the results of its matches and its standings. Create draws the
 * fixture, links matches to team records and makes one standings row per team. Playing a week
 * changes the match records alone, so the standings follow at the next UpdateStats or ReplayStats.
 * Each ranking starts from the positions and row order the previous one left, so the order of
 * rankings matters. The by-week index in _weeks is rebuilt when it no longer follows the match
 * list.
 */
#include "competition/group_manager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>

#include "competition/compare_names.h"
#include "competition/fixture.h"
#include "math/random.h"

namespace {

// Upper limit of the winner's goals, by [home class][away class].
constexpr int kHomeWinLimit[3][3] = {{3, 3, 2}, {4, 3, 3}, {5, 3, 3}};
// Also indexed by home class first. A home side of the lowest class can concede up to 4 goals in a
// defeat by the highest class, while in the reverse pairing the away winner scores just 1.
constexpr int kAwayWinLimit[3][3] = {{3, 3, 4}, {2, 3, 3}, {1, 2, 3}};

// The values are the positions in the list from OutcomeWeights. The draw comes last because its
// weight is optional.
enum Outcome { homeWin = 0, awayWin = 1, draw = 2 };

// Single-precision product truncated toward zero, saturating instead of overflowing.
int ScaledWeight(int weight, float factor) {
    const float product = static_cast<float>(weight) * factor;
    // INT_MAX rounds up to 2^31 as a float, so the comparison has to include equality: converting
    // that value to int would overflow. In the normal case 75 times 1.1 gives 82.5 and returns 82.
    if (product >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (product <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(product);
}

bool Plays(const DataMatch& match, int team_id) {
    return match.t1_id == team_id || match.t2_id == team_id;
}

bool Matches(const DataMatch& match, MatchFindType type) {
    switch (type) {
        case MatchFindType::played:
            // A match whose durum is neither 0 nor 1 counts as neither played nor unplayed.
            return match.durum == 1;
        case MatchFindType::unplayed:
            return match.durum == 0;
        default:
            return true;
    }
}

const std::string& NameOf(const DataMatchStatsPtr& row) {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return row->team ? row->team->ad : none;
}

// Clamps with the lower bound checked first, so an empty range gives the lower bound.
int ClampWeek(int value, int weekCount) {
    if (value < 1) return 1;
    if (value > weekCount) return weekCount;
    return value;
}

}  // namespace

std::string GroupManager::name() const {
    // Ids count from 0 and letters from 1, so id 2 reads "C". Beyond the range of Group the number
    // itself is the name.
    const int letter = id + 1;
    if (letter >= static_cast<int>(Group::A) && letter <= static_cast<int>(Group::H)) {
        return std::string(1, static_cast<char>('A' + letter - 1));
    }
    return std::to_string(letter);
}

int GroupManager::weekCount() const {
    // Also keeps the division below from dividing by zero. Four teams over two periods have 12
    // matches, 2 a week, so 6 weeks.
    if (teamCount() < 2) return 0;
    return static_cast<int>(matches.size()) / (teamCount() / 2);
}

// Before the first week is played _week is 0, which a group with matches reports as week 1.
int GroupManager::week() const {
    return ClampWeek(_week, weekCount());
}

// Stays on the last week once the group is finished, so the result alone does not show that a
// match is still to come.
int GroupManager::nextWeek() const {
    return ClampWeek(_week + 1, weekCount());
}

// The group's id and phase must be set beforehand, because they are stamped on every match. The
// steps depend on each other: teams are linked to existing matches, and ranking needs the rows
// from CreateStats.
void GroupManager::Create(std::vector<DataTeamPtr> groupTeams, int periodCount) {
    teams = std::move(groupTeams);
    matches = DataManager::CreateFixture(teams, periodCount);
    for (const DataMatchPtr& match : matches) {
        match->grp_id = id;
        match->phase = phase;
    }
    _week = 0;
    DefineTeamObj();
    CreateStats();
    UpdateStats();
}

// Matches hold team ids, and this attaches the records behind them. An id without a team gives
// null, which PlayMatch takes as a reason to skip the match. Run it again whenever teams or
// matches are replaced.
void GroupManager::DefineTeamObj() {
    std::unordered_map<int, DataTeamPtr> byId;
    // The first team of an id wins, as in GetTeam.
    for (const DataTeamPtr& team : teams) {
        if (team) byId.try_emplace(team->id, team);
    }
    auto find = [&](int team_id) {
        auto found = byId.find(team_id);
        return found == byId.end() ? nullptr : found->second;
    };
    for (const DataMatchPtr& match : matches) {
        if (!match) continue;
        match->team1 = find(match->t1_id);
        match->team2 = find(match->t2_id);
    }
}

// The rows are new, so earlier positions are lost and the order starts again from that of teams.
void GroupManager::CreateStats() {
    stats.clear();
    for (const DataTeamPtr& team : teams) {
        if (!team) continue;
        auto row = std::make_shared<DataMatchStats>();
        row->team = team;
        row->takim_id = team->id;
        stats.push_back(std::move(row));
    }
    _weeks.Index(matches);
}

void GroupManager::UpdateStats() {
    // Before the first week there are no results to compare, so names decide the order.
    Rank(_week, _week == 0);
}

// Ranks every week again from 0, because the movement marks and the order of tied rows depend on
// the rankings before. A single ranking of the last week could give different ones.
void GroupManager::ReplayStats() {
    for (int week = 0; week <= _week; ++week) Rank(week, week == 0);
}

void GroupManager::Rank(int lastWeek, bool byName) {
    if (!_weeks.Follows(matches)) _weeks.Index(matches);
    _weeks.Fill(stats, lastWeek);
    // Stable, so rows that compare equal keep the order of the previous ranking.
    if (byName) {
        std::stable_sort(stats.begin(), stats.end(), [](const auto& x, const auto& y) {
            return CompareNames(NameOf(x), NameOf(y)) < 0;
        });
    } else {
        std::stable_sort(stats.begin(), stats.end(),
                         [](const auto& x, const auto& y) { return x->CompareTo(*y) < 0; });
    }
    int position = 1;
    for (const DataMatchStatsPtr& row : stats) {
        // num still holds the previous position here and is overwritten only after the comparison.
        // A row that was 5th and now stands 3rd is marked up.
        if (position < row->num) {
            row->up = PtsUp::up;
        } else if (position == row->num) {
            row->up = PtsUp::fix;
        } else {
            row->up = PtsUp::down;
        }
        row->num = position++;
    }
}

// Even this const access may rebuild the index, so a replaced match list is picked up without an
// explicit call.
const MatchWeeks& GroupManager::Weeks() const {
    if (!_weeks.Follows(matches)) _weeks.Index(matches);
    return _weeks;
}

DataTeamPtr GroupManager::GetTeam(int team_id) const {
    for (const DataTeamPtr& team : teams) {
        if (team && team->id == team_id) return team;
    }
    return nullptr;
}

DataMatchStatsPtr GroupManager::GetTeamStats(int team_id) const {
    for (const DataMatchStatsPtr& row : stats) {
        if (row->takim_id == team_id) return row;
    }
    return nullptr;
}

DataMatchPtr GroupManager::GetMatch(int week, int team_id) const {
    // A team has at most one match a week in the generated fixture, so the first hit is the one.
    // Null means the team does not play that week.
    for (const DataMatchPtr& match : Weeks().Of(week)) {
        if (Plays(*match, team_id)) return match;
    }
    return nullptr;
}

std::vector<DataMatchPtr> GroupManager::GetMatches(MatchFindType type) const {
    // The full list is returned as it stands, null entries included; the other types leave them
    // out.
    if (type == MatchFindType::all) return matches;
    std::vector<DataMatchPtr> found;
    for (const DataMatchPtr& match : matches) {
        if (match && Matches(*match, type)) found.push_back(match);
    }
    return found;
}

std::vector<DataMatchPtr> GroupManager::GetWeekMatches(int week) const {
    return Weeks().Of(week);
}

std::vector<DataMatchPtr> GroupManager::GetTeamMatches(MatchFindType type, int team_id) const {
    std::vector<DataMatchPtr> found;
    for (const DataMatchPtr& match : matches) {
        if (match && Plays(*match, team_id) && Matches(*match, type)) found.push_back(match);
    }
    return found;
}

// Neither _week nor the standings move here, so the caller has to advance and rank afterwards.
void GroupManager::PlayWeekMatches(int week, bool homeFactor, bool drawFactor) {
    for (const DataMatchPtr& match : GetWeekMatches(week)) PlayMatch(match, homeFactor, drawFactor);
}

GroupManager::Guc GroupManager::GetGuc(int value) {
    // The bounds are inclusive: 70 is still the lowest class and 85 still the middle one.
    if (value <= 70) return Guc::zayif;
    if (value <= 85) return Guc::orta;
    return Guc::yuksek;
}

GroupManager::Denklik GroupManager::GetDenklik(Guc value1, Guc value2) {
    // Equal classes must be handled first, since two middle ones would add up to the same value as
    // lowest plus highest. For different classes the sum identifies the pair in either order.
    if (value1 == value2) return Denklik::denk;
    return static_cast<Denklik>(static_cast<int>(value1) + static_cast<int>(value2));
}

// The stronger class has its weight multiplied, then the home side gets its bonus. With 90 at home
// against 80 and both factors on, 90 doubles to 180 and grows to 198, the away weight stays 80,
// and the draw gets 170 / 5 = 34.
std::vector<int> GroupManager::OutcomeWeights(int g1, int g2, bool homeFactor, bool drawFactor) {
    const Guc c1 = GetGuc(g1);
    const Guc c2 = GetGuc(g2);
    int w1 = g1;
    int w2 = g2;
    int e = 4;
    if (c1 != c2) {
        float factor = 1.0f;
        switch (GetDenklik(c1, c2)) {
            case Denklik::zayifOrta:
                factor = 1.5f, e = 5;
                break;
            case Denklik::zayifYuksek:
                factor = 2.5f, e = 6;
                break;
            // Equal classes do not get this far, so this is the middle class against the highest.
            default:
                factor = 2.0f, e = 5;
                break;
        }
        if (c1 > c2) {
            w1 = ScaledWeight(w1, factor);
        } else {
            w2 = ScaledWeight(w2, factor);
        }
    }
    if (homeFactor) w1 = ScaledWeight(w1, 1.1f);
    std::vector<int> weights = {w1, w2};
    // Uses the unscaled strengths, added in 64 bits so the sum cannot overflow. The divisor grows
    // with the class gap, which makes a draw less likely in uneven matches; two teams of 80 get
    // 160 / 4 = 40.
    if (drawFactor) weights.push_back(static_cast<int>((int64_t{g1} + g2) / e));
    return weights;
}

void GroupManager::PlayMatch(const DataMatchPtr& match, bool homeFactor, bool drawFactor) {
    // A team that is missing from the reference data has no strength: its match stays as it was.
    if (!match || !match->team1 || !match->team2) return;
    const int g1 = match->team1->guc;
    const int g2 = match->team2->guc;
    const auto c1 = static_cast<int>(GetGuc(g1));
    const auto c2 = static_cast<int>(GetGuc(g2));

    const std::vector<int> weights = OutcomeWeights(g1, g2, homeFactor, drawFactor);
    const int outcome = Geom::SelectRandomRange(weights);
    int homeGoals = 0;
    int awayGoals = 0;
    if (outcome == draw) {
        // The upper bound is exclusive, so a draw ends between 0-0 and 3-3.
        homeGoals = awayGoals = Geom::Randomize(0, 4);
    } else {
        const int limit = outcome == homeWin ? kHomeWinLimit[c1][c2] : kAwayWinLimit[c1][c2];
        // The added 1 makes the limit itself reachable, and starting from 1 ensures that the
        // winner scores.
        const int winner = Geom::Randomize(1, limit + 1);
        // The loser's goals stay below the winner's, so the score always agrees with the outcome
        // drawn. A winner with 3 goals leaves 0 to 2 for the loser, and a winner with 1 leaves
        // only 0.
        const int loser = winner >= 2 ? Geom::Randomize(0, winner) : 0;
        homeGoals = outcome == homeWin ? winner : loser;
        awayGoals = outcome == homeWin ? loser : winner;
    }
    // Marks the match as played for the filters in GetMatches and GetTeamMatches. Playing it again
    // would overwrite the score.
    match->durum = 1;
    match->skor1 = homeGoals;
    match->skor2 = awayGoals;
}
