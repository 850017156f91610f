#include "competition/hs_game_data.h"

#include "core/nrbf/shape.h"

std::shared_ptr<HSGameData> HSGameData::current;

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
    if (r.ok()) return h;
    if (error) *error = r.error();
    return nullptr;
}
