#pragma once
// Base of the reference records: the flag and logo textures, loaded on first use.

#include <string>

#include "engine/resources.h"

class DataBase {
  public:
    virtual ~DataBase() = default;

    // Cached once found; a missing texture is looked up again next time.
    engine::TextureRef flag();
    engine::TextureRef logo();

    const std::string& flagFile() const { return _flagFile; }
    const std::string& logoFile() const { return _logoFile; }

  protected:
    std::string _flagFile;
    std::string _logoFile;

    static engine::TextureRef LoadCached(engine::TextureRef& cache, const std::string& path);

  private:
    engine::TextureRef _flag;
    engine::TextureRef _logo;
};
