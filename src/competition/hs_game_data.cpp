/*
 * Holds one score-and-level record in memory and moves it to and from its file. Load replaces the
 * shared current, which is null until then, and Save stamps the version on it before writing.
 */
#include "competition/hs_game_data.h"

#include "core/data_file.h"
#include "core/nrbf/shape.h"

std::shared_ptr<HSGameData> HSGameData::current;

void HSGameData::Load() {
    current = DataFile::LoadClass<HSGameData>(kFileName);
    if (!current) current = std::make_shared<HSGameData>();
}

// With no record in memory there is nothing to write, and that counts as success.
Status HSGameData::Save() {
    if (!current) return Status::Ok();
    current->fileVersion = version;
    return DataFile::SaveClass(kFileName, *current);
}

// Equalling both values is not enough: 500 at level 3 is beaten by 500 at level 4, but not by 499
// at level 9.
bool HSGameData::IsBeatenBy(int newScore, int newLevel) const {
    return newScore > score || (newScore == score && newLevel > level);
}

nrbf::ObjectRef HSGameData::ToNrbf() const {
    return nrbf::ClassBuilder(kClassName)
        .Int("fileVersion", fileVersion)
        .Int("score", score)
        .Int("level", level)
        .Build();
}

std::shared_ptr<HSGameData> HSGameData::FromNrbf(const nrbf::ObjectRef& object,
                                                 std::string* error) {
    auto h = std::make_shared<HSGameData>();
    nrbf::ClassReader r(object, kClassName);
    r.Int("fileVersion", h->fileVersion).Int("score", h->score).Int("level", h->level);
    return r.Report(error) ? h : nullptr;
}
