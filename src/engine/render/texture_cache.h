#pragma once
// GPU copies of the game's textures, made on first use with mipmaps. A texture whose pixels
// are missing or malformed has no copy: it draws untextured (white).

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/gl_handle.h"
#include "engine/resources.h"

namespace engine {

class TextureCache {
  public:
    // The GL texture for the texture, or the white one.
    uint32_t Get(const TextureRef& texture);
    uint32_t White();
    // Forgets copies whose texture the game no longer holds.
    void DropUnused();

  private:
    struct Entry {
        std::weak_ptr<Texture> source;
        gl::Handle handle{gl::Handle::Kind::Texture};
        bool failed = false;
    };
    bool Upload(const Texture& texture, Entry& entry);

    std::unordered_map<const Texture*, std::unique_ptr<Entry>> _entries;
    gl::Handle _white{gl::Handle::Kind::Texture};
};

}  // namespace engine
