/*
 * Keeps one shared record of friendlies in current and moves it to and from its own save file.
 * Load comes first: until it has run, current is null and Save has nothing to write.
 */
#include "competition/fm_game_data.h"

#include "core/data_file.h"
#include "core/nrbf/shape.h"

std::shared_ptr<FMGameData> FMGameData::current;

void FMGameData::Load() {
    current = DataFile::LoadClass<FMGameData>(kFileName);
    // Without a loaded record a fresh one takes its place, so current is not null after Load.
    if (current) return;
    current = std::make_shared<FMGameData>();
    current->club_match = std::make_shared<DataMatch>();
    current->nat_match = std::make_shared<DataMatch>();
}

Status FMGameData::Save() {
    if (!current) return Status::Ok();
    // A record read from a file keeps that file's version, so it is stamped again before being
    // written in the present layout.
    current->fileVersion = version;
    return DataFile::SaveClass(kFileName, *current);
}

nrbf::ObjectRef FMGameData::ToNrbf() const {
    return nrbf::ClassBuilder(kClassName)
        .Int("fileVersion", fileVersion)
        .Int("club_score", club_score)
        .Int("club_team_id", club_team_id)
        .Object("club_match", DataMatch::kClassName, club_match ? club_match->ToNrbf() : nullptr)
        .Int("nat_score", nat_score)
        .Int("nat_team_id", nat_team_id)
        .Object("nat_match", DataMatch::kClassName, nat_match ? nat_match->ToNrbf() : nullptr)
        .Build();
}

// The field names must match those in ToNrbf. A match stored as null stays null, while one that
// cannot be read rejects the whole record.
std::shared_ptr<FMGameData> FMGameData::FromNrbf(const nrbf::ObjectRef& object,
                                                 std::string* error) {
    auto f = std::make_shared<FMGameData>();
    nrbf::ObjectRef club, nat;
    nrbf::ClassReader r(object, kClassName);
    r.Int("fileVersion", f->fileVersion).Int("club_score", f->club_score);
    r.Int("club_team_id", f->club_team_id).Object("club_match", DataMatch::kClassName, club);
    r.Int("nat_score", f->nat_score).Int("nat_team_id", f->nat_team_id);
    r.Object("nat_match", DataMatch::kClassName, nat);
    if (!r.Report(error)) return nullptr;
    if (club && !(f->club_match = DataMatch::FromNrbf(club, error))) return nullptr;
    if (nat && !(f->nat_match = DataMatch::FromNrbf(nat, error))) return nullptr;
    return f;
}
