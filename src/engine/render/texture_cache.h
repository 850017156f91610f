#pragma once
// GPU copies of the game's textures, made on first use with mipmaps. A texture whose pixels
// are missing or malformed has no copy: it draws untextured (white). The scene's draws take
// the quality limit (texture_quality.h) as the copy's base mip level, the GUI's full size; a
// copy both use switches between the two, which costs one parameter change.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/gl_handle.h"
#include "engine/resources.h"

namespace engine {

class TextureCache {
  public:
    // The GL texture for the texture at full resolution, or the white one.
    uint32_t Get(const TextureRef& texture);
    // The same, drawn from the quality limit's mip level down.
    uint32_t GetForScene(const TextureRef& texture);
    uint32_t White();
    // Forgets copies whose texture the game no longer holds.
    void DropUnused();

  private:
    struct Entry {
        std::weak_ptr<Texture> source;
        gl::Handle handle{gl::Handle::Kind::Texture};
        bool failed = false;
        // The smallest mip level (1x1) and the base level the copy draws from now.
        int lastLevel = 0;
        int baseLevel = 0;
    };
    uint32_t Get(const TextureRef& texture, int baseLevel);
    bool Upload(const Texture& texture, Entry& entry);

    std::unordered_map<const Texture*, std::unique_ptr<Entry>> _entries;
    gl::Handle _white{gl::Handle::Kind::Texture};
};

}  // namespace engine
