#pragma once
// A pass drawn over every camera's picture, into the screen target (the GUI). Like every
// target the screen is upside down: GL's row 0 is the picture's top.

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

class TextureCache;

class Overlay {
  public:
    virtual ~Overlay() = default;
    // Builds what the next DrawOverlay draws and gives its fingerprint: two equal fingerprints
    // draw the same picture, so the renderer may keep the last frame.
    virtual uint64_t Prepare() = 0;
    // The screen target of targetSize pixels is bound; depth is of no concern.
    virtual void DrawOverlay(TextureCache& textures, glm::ivec2 targetSize) = 0;
};

}  // namespace engine
