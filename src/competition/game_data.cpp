/*
 * Copies a running competition into a save record and back. Save gathers the state of League and
 * User into a temporary GameData and writes it; Load checks a record, then rebuilds League first
 * and User second. ToNrbf and FromNrbf translate between the record and the stored object graph,
 * and have to agree on field names and types.
 */
#include "competition/game_data.h"

#include "competition/career_check.h"
#include "competition/league.h"
#include "core/data_file.h"
#include "core/nrbf/shape.h"
#include "data/data_manager.h"
#include "data/squads.h"

namespace {

// Null records are stored as null references, so every entry keeps its position.
template <class T>
std::vector<nrbf::ObjectRef> ToRefs(const std::vector<std::shared_ptr<T>>& records) {
    std::vector<nrbf::ObjectRef> refs;
    refs.reserve(records.size());
    for (const auto& record : records) refs.push_back(record ? record->ToNrbf() : nullptr);
    return refs;
}

// On failure, out holds just the records read so far, so the caller has to discard it.
template <class T>
bool FromRefs(const std::vector<nrbf::ObjectRef>& refs, std::vector<std::shared_ptr<T>>& out,
              std::string* error) {
    out.clear();
    out.reserve(refs.size());
    for (const auto& ref : refs) {
        if (!ref) {
            out.push_back(nullptr);
            continue;
        }
        auto record = T::FromNrbf(ref, error);
        if (!record) return false;
        out.push_back(std::move(record));
    }
    return true;
}

}  // namespace

// A parent id of 0 or less means there is no parent. With parent 3 the name is "game_3_2" whatever
// org_id is, so competitions entered from the same parent share one file.
std::string GameData::FileName(int org_id, int parentOrg_id) {
    if (parentOrg_id <= 0) return "game_" + std::to_string(org_id);
    return "game_" + std::to_string(parentOrg_id) + "_2";
}

Status GameData::Save() {
    GameData data;
    data.phase = League::phase;
    data.score = League::score;
    data.eliminated = League::eliminated;
    data.achievementOk = League::achievementOk;
    data.parentOrg_id = League::parentOrgId();
    data.org_id = League::orgId();
    // Without a group, both week fields stay 0.
    if (auto first = League::group()) {
        data.week = first->week();
        data.weekCount = first->weekCount();
    }
    data.matches = League::GetAllGroupMatches();
    data.team_id = User.team ? User.team->id : 0;
    data.squad = User.squad;
    data.playerStats = User.GetPlayerStats();
    return DataFile::SaveClass(FileName(data.org_id, data.parentOrg_id), data);
}

Status GameData::Load(const GameData& data) {
    // The check comes before any shared state changes, so a rejected record leaves the current
    // career intact.
    if (std::string fault = CareerCheck::FirstFault(data); !fault.empty()) {
        return Status::Error(fault);
    }
    DataOrgPtr parent = data.parentOrg_id > 0 ? DataManager::CreateOrg(data.parentOrg_id) : nullptr;
    DataOrgPtr org = DataManager::CreateOrg(data.org_id);
    League::SetValues(data);
    League::Initialize(parent, org);
    League::LoadGroups(data.matches);
    // The user's team is looked up in League, so the competition and its groups have to be in
    // place by now.
    User.SetupTeam(League::FindTeam(data.team_id), data.squad);
    User.LoadPlayerStats(data.playerStats);
    return Status::Ok();
}

// The display-only org and team are left out. A field added here needs its counterpart in
// FromNrbf.
nrbf::ObjectRef GameData::ToNrbf() const {
    return nrbf::ClassBuilder(kClassName)
        .Int("fileVersion", fileVersion)
        .Enum("phase", "Phase", int(phase))
        .Int("score", score)
        .Bool("eliminated", eliminated)
        .Bool("achievementOk", achievementOk)
        .Int("parentOrg_id", parentOrg_id)
        .Int("org_id", org_id)
        .Int("week", week)
        .Int("weekCount", weekCount)
        .ObjectArray("matches", DataMatch::kClassName, ToRefs(matches))
        .Int("team_id", team_id)
        .Object("squad", DataSquad::kClassName, squad ? squad->ToNrbf() : nullptr)
        .ObjectArray("playerStats", DataPlayerStats::kClassName, ToRefs(playerStats))
        .Build();
}

// Plain fields are read first, while nested objects are collected as references and converted once
// the outer record has passed. Any nested failure rejects the whole record, so a half-filled one
// is not returned.
std::shared_ptr<GameData> GameData::FromNrbf(const nrbf::ObjectRef& object, std::string* error) {
    auto g = std::make_shared<GameData>();
    // The reader fills an integer, which becomes a Phase after Report has accepted the fields.
    int phase = 0;
    std::vector<nrbf::ObjectRef> matchRefs, statRefs;
    nrbf::ObjectRef squadRef;
    nrbf::ClassReader r(object, kClassName);
    r.Int("fileVersion", g->fileVersion).Enum("phase", "Phase", phase).Int("score", g->score);
    r.Bool("eliminated", g->eliminated).Bool("achievementOk", g->achievementOk);
    r.Int("parentOrg_id", g->parentOrg_id).Int("org_id", g->org_id);
    r.Int("week", g->week).Int("weekCount", g->weekCount);
    r.ObjectArray("matches", DataMatch::kClassName, matchRefs).Int("team_id", g->team_id);
    r.Object("squad", DataSquad::kClassName, squadRef);
    r.ObjectArray("playerStats", DataPlayerStats::kClassName, statRefs);
    if (!r.Report(error)) return nullptr;
    g->phase = Phase(phase);
    // A null squad is allowed and stays null; a squad that is present must be readable.
    if (squadRef && !(g->squad = DataSquad::FromNrbf(squadRef, error))) return nullptr;
    if (!FromRefs(matchRefs, g->matches, error) || !FromRefs(statRefs, g->playerStats, error)) {
        return nullptr;
    }
    return g;
}
