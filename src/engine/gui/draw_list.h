#pragma once
// What the controls draw in one frame: flat quads in drawing order, each with its texture
// (by index into a small per-frame table), clip rectangle and colour. Nothing here knows GL;
// a backend turns the list into batched draw calls.

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gui/geometry.h"
#include "engine/resources.h"

namespace engine {
class RenderTarget;
}

namespace engine::gui {

// A texture the list refers to: an image, a render target's colour, or neither (plain white).
struct DrawTexture {
    TextureRef texture;
    std::shared_ptr<RenderTarget> target;
    bool operator==(const DrawTexture&) const = default;
};

struct DrawQuad {
    // Virtual pixels, clockwise from the top-left corner of the source rectangle.
    std::array<glm::vec2, 4> corners;
    glm::vec2 uvMin{0};
    glm::vec2 uvMax{1};
    glm::vec4 color{1};    // straight alpha
    uint32_t texture = 0;  // index into DrawList::textures(); 0 is white
    Rect clip;             // virtual pixels
};

class DrawList {
  public:
    DrawList();

    // Starts a frame: virtual pixels times pixelScale are framebuffer pixels.
    void Begin(glm::vec2 virtualSize, float pixelScale);
    glm::vec2 virtualSize() const { return _virtualSize; }
    float pixelScale() const { return _pixelScale; }

    uint32_t TextureIndex(const DrawTexture& texture);
    // The source rectangle (local pixels) through the transform.
    void Add(const Affine& transform, const Rect& local, glm::vec2 uvMin, glm::vec2 uvMax,
             glm::vec4 color, uint32_t texture, const Rect& clip);

    const std::vector<DrawQuad>& quads() const { return _quads; }
    const std::vector<DrawTexture>& textures() const { return _textures; }

  private:
    std::vector<DrawQuad> _quads;
    std::vector<DrawTexture> _textures;
    uint32_t _lastTexture = 0;
    glm::vec2 _virtualSize{0};
    float _pixelScale = 1;
};

}  // namespace engine::gui
