/*
 * Maps the game's textures to GL textures, uploading each on its first request and answering with
 * a 1x1 white one when there is nothing to draw. Both public lookups run through the private Get,
 * which finds or renews the entry, uploads if needed and sets the base mip level. Uploads and
 * level changes leave the texture bound to the active unit, so callers bind what they need after
 * asking.
 */
#include "engine/render/texture_cache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/render/texture_quality.h"

namespace engine {

GLuint TextureCache::Get(const TextureRef& texture) {
    return Get(texture, 0);
}

GLuint TextureCache::GetForScene(const TextureRef& texture) {
    return Get(texture, TextureQuality::limit());
}

GLuint TextureCache::Get(const TextureRef& texture, int baseLevel) {
    if (!texture) return White();
    std::unique_ptr<Entry>& entry = _entries[texture.get()];
    // A new texture may sit where a freed one was.
    if (!entry || entry->source.expired()) {
        entry = std::make_unique<Entry>();
        entry->source = texture;
    }
    // A failed upload is remembered, so the warning is logged once and not on each draw.
    if (entry->failed) return White();
    if (!entry->handle.live() && !Upload(*texture, *entry)) return White();
    // Beyond the last level the texture would be incomplete and draw black.
    baseLevel = std::min(baseLevel, entry->lastLevel);
    // With a limit of 3, a 4x4 texture whose last level is 2 draws from 2.
    if (baseLevel != entry->baseLevel) {
        glBindTexture(GL_TEXTURE_2D, entry->handle.id());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, baseLevel);
        entry->baseLevel = baseLevel;
    }
    return entry->handle.id();
}

GLuint TextureCache::White() {
    if (!_white.live()) {
        glBindTexture(GL_TEXTURE_2D, _white.Make());
        constexpr uint8_t kWhite[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kWhite);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return _white.id();
}

void TextureCache::DropUnused() {
    std::erase_if(_entries, [](const auto& entry) { return entry.second->source.expired(); });
}

bool TextureCache::Upload(const Texture& texture, Entry& entry) {
    // Reading the pixels runs a generated texture's pending painter, so the first draw pays for
    // it.
    const Image& image = texture.image();
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != size_t(image.width) * size_t(image.height) * 4) {
        log::Warning("texture \"" + texture.path + "\" has no usable pixels; drawn untextured");
        entry.failed = true;
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, entry.handle.Make());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    // 300x200 gives log2(300) = 8.2, cut to 8: levels 0 to 8, the last 1x1.
    entry.lastLevel = int(std::log2(float(std::max(image.width, image.height))));
    entry.baseLevel = 0;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return true;
}

}  // namespace engine
