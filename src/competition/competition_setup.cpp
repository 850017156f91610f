/*
 * Turns the user's choice of competition and team into a running competition, and later finds the
 * next match in it. The work goes through shared state: League holds the groups, User and Rival
 * the two sides, and GameContext the match to be played. GameData::Save reads League and User, so
 * both must be filled before a start routine saves. The cup's DoStart builds no groups itself, so
 * CreatePlayoff has to succeed before it is called.
 */
#include "competition/competition_setup.h"

#include <algorithm>

#include "competition/career_state.h"
#include "competition/compare_names.h"
#include "competition/game_data.h"
#include "competition/league.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "data/org.h"
#include "data/squads.h"
#include "math/random.h"

namespace {

void SortByName(std::vector<DataTeamPtr>& teams) {
    std::stable_sort(teams.begin(), teams.end(), [](const DataTeamPtr& a, const DataTeamPtr& b) {
        return CompareNames(a->ad, b->ad) < 0;
    });
}

// The pool must not be empty. The upper bound of the draw is exclusive, and erasing the drawn team
// is what keeps later draws from repeating it.
DataTeamPtr TakeRandom(std::vector<DataTeamPtr>& pool) {
    auto it = pool.begin() + Geom::Randomize(0, int(pool.size()));
    DataTeamPtr team = *it;
    pool.erase(it);
    return team;
}

// Must stay equal to what GameData::FileName gives when orgId is the parent, or a new start would
// leave the old file behind.
std::string SecondFile(int orgId) {
    return "game_" + std::to_string(orgId) + "_2";
}

}  // namespace

namespace NewOrg {

std::vector<DataTeamPtr> StartNewOrg(const DataOrg& org) {
    std::vector<DataTeamPtr> teams = org.takim_tur == TeamType::national
                                         ? DataManager::CreateTeams(TeamType::national, org.bolge)
                                         : DataManager::CreateTeams(org.id);
    for (const DataTeamPtr& t : teams) t->DefineOrg(org.num);
    SortByName(teams);
    return teams;
}

}  // namespace NewOrg

namespace LeagueStart {

std::string WeekCountLabel(int takim_say, int period) {
    // Each team meets every other once per half, so 18 teams give 34 weeks for a full season and
    // 17 for a half.
    const int full = 2 * takim_say - 2;
    return "Week Count : " + std::to_string(period == 2 ? full : full / 2);
}

std::vector<DataTeamPtr> SelectMixedTeams(const DataTeamPtr& myTeam,
                                          const std::vector<DataTeamPtr>& pool, int teamCount) {
    // The user's team is left out by id, so it cannot be drawn as its own opponent. If the others
    // run out first, the field stays shorter than teamCount.
    std::vector<DataTeamPtr> others;
    for (const DataTeamPtr& t : pool) {
        if (t->id != myTeam->id) others.push_back(t);
    }
    std::vector<DataTeamPtr> field{myTeam};
    while (int(field.size()) < teamCount && !others.empty()) field.push_back(TakeRandom(others));
    return field;
}

Status DoStart(const DataOrgPtr& org, const DataTeamPtr& myTeam, std::vector<DataTeamPtr> teams,
               int period) {
    if (org->kod == Org::mixedL) teams = SelectMixedTeams(myTeam, teams, org->takim_say);
    // A continuation file from an earlier run of this competition must not carry over into the new
    // one.
    DataFile::DeleteFile(SecondFile(org->id));
    GameContext::gameCount = 0;
    User.SetupTeam(myTeam, nullptr);
    League::SetValues(Phase::none, 0, false, false);
    League::Initialize(nullptr, org);
    // The group has to exist before saving, because the record takes its matches and week numbers
    // from League.
    League::CreateGroup(Phase::none, teams, period);
    return GameData::Save();
}

}  // namespace LeagueStart

namespace CupStart {

bool CreatePlayoff(const DataOrgPtr& org, const DataTeamPtr& myTeam,
                   const std::vector<DataTeamPtr>& teams) {
    std::vector<DataTeamPtr> pool;
    for (const DataTeamPtr& t : teams) {
        if (t->id != myTeam->id && t->bolge == myTeam->bolge && (t->torba == 0 || t->torba == 4)) {
            pool.push_back(t);
        }
    }
    // Checked before League is touched, so a false result leaves the running competition as it
    // was.
    if (pool.size() < 2) return false;
    // Both draws use the same pool and the first removes its team, so the two opponents differ.
    // This is why two candidates are enough.
    std::vector<DataTeamPtr> tie1{myTeam, TakeRandom(pool)};
    std::vector<DataTeamPtr> tie2{myTeam, TakeRandom(pool)};
    League::SetValues(Phase::playoff1, 0, false, false);
    League::Initialize(nullptr, org);
    League::CreateGroup(Phase::playoff1, tie1, 2);
    League::CreateGroup(Phase::playoff2, tie2, 2);
    return true;
}

Status DoStart(const DataOrgPtr& org, const DataTeamPtr& myTeam) {
    DataFile::DeleteFile(SecondFile(org->id));
    GameContext::gameCount = 0;
    User.SetupTeam(myTeam, nullptr);
    return GameData::Save();
}

}  // namespace CupStart

namespace NextMatch {

DataMatchPtr Prepare(MatchMode matchMode) {
    // A finished group's week stays on its last one, whose match must not come round again.
    if (CurrentCareerState() != CareerState::nextMatch) return nullptr;
    const int week = League::GetNextWeek(League::phase);
    auto group = League::GetGroup(League::phase, User.team->id);
    DataMatchPtr match = group->GetMatch(week, User.team->id);
    // Leaving here keeps Rival and GameContext as they were.
    if (!match) return nullptr;
    Rival.SetupTeam(match->t1_id == User.team->id ? match->team2 : match->team1);
    GameContext::match = match;
    GameContext::matchMode = matchMode;
    return match;
}

}  // namespace NextMatch

namespace ContinentalEntry {

std::vector<std::string> Choices(int position, bool cupFileExists) {
    std::vector<std::string> choices;
    // Both limits are exclusive: position 3 is offered both cups, 4 to 6 only the second, and 7
    // none.
    if (cupFileExists || position >= limitEL) return choices;
    if (position < limitCL) choices.push_back(Org::CL);
    choices.push_back(Org::EL);
    return choices;
}

}  // namespace ContinentalEntry
