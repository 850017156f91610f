/*
 * Loads a texture into the caller's cache slot on demand; an empty path or filled slot causes no
 * load.
 */
#include "data/data_base.h"

engine::TextureRef DataBase::LoadCached(engine::TextureRef& cache, const std::string& path) {
    if (!cache && !path.empty()) cache = engine::resources::LoadTexture(path);
    return cache;
}

engine::TextureRef DataBase::flag() {
    return LoadCached(_flag, _flagFile);
}
engine::TextureRef DataBase::logo() {
    return LoadCached(_logo, _logoFile);
}
