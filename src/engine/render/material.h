#pragma once
// How a surface looks: a colour with alpha, a main texture, a shader and how it blends.
//
// Render modes, as fading objects switch between them:
//   Opaque       no blending, writes depth, queue Geometry
//   Cutout       as Opaque, but texels with alpha under alphaCutoff are holes; queue AlphaTest
//   Fade         source alpha over the scene, no depth write; queue Transparent
//   Transparent  premultiplied (rgb times alpha) over the scene, no depth write; queue
//                Transparent
// Queues draw in ascending order; up to kLastOpaqueQueue front to back, later back to front.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/render_target.h"
#include "engine/render/shader.h"
#include "engine/resources.h"

namespace engine {

enum class RenderMode { Opaque, Cutout, Fade, Transparent };

namespace render_queue {
constexpr int kGeometry = 2000;
constexpr int kAlphaTest = 2450;
constexpr int kLastOpaqueQueue = 2500;
constexpr int kTransparent = 3000;
}  // namespace render_queue

class Material {
  public:
    explicit Material(std::string name = "material", glm::vec4 color = glm::vec4(1));

    std::string name;
    glm::vec4 color{1};
    // Null or unusable: untextured.
    TextureRef mainTexture;
    // Drawn instead of mainTexture when set: what a camera drew into it.
    RenderTargetRef renderTexture;
    // Null: the lit shader. One that fails draws in the fallback colour.
    ShaderRef shader;
    float alphaCutoff = 0.5f;
    int renderQueue = render_queue::kGeometry;
    // Both sides drawn (sprites, flags, nets).
    bool doubleSided = false;

    RenderMode renderMode() const { return _renderMode; }
    // Also sets the queue the mode belongs in.
    void SetRenderMode(RenderMode mode);
    bool blended() const;

  private:
    RenderMode _renderMode = RenderMode::Opaque;
};

using MaterialRef = std::shared_ptr<Material>;

// Drawn in place of a material whose shader failed.
constexpr glm::vec4 kFallbackColor{1, 0, 1, 1};

}  // namespace engine
