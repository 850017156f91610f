#pragma once
// Issues the draws of one pass (a camera's view or the sun's depth) with as few GL state
// changes as the order allows.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/frame_profile.h"
#include "engine/render/renderable.h"
#include "engine/render/shader.h"
#include "engine/render/texture_cache.h"

namespace engine {

// The values every program of a pass shares. Colours are linear.
struct PassValues {
    glm::mat4 viewProjection{1};
    glm::vec3 cameraPosition{0};
    glm::vec3 lightDirection{0, -1, 0};
    glm::vec3 lightColor{0};
    glm::vec3 ambientSky{1};
    glm::vec3 ambientGround{1};
    uint32_t shadowTexture = 0;  // 0: no shadows
    glm::mat4 lightViewProjection{1};
    glm::vec4 shadowParams{0};  // tap spread (uv), strength, normal offset (world), on
    bool depthOnly = false;     // the sun's pass: every material through the shadow caster
    float time = 0;             // game time, seconds
};

class DrawPass {
  public:
    explicit DrawPass(TextureCache& textures) : _textures(textures) {}

    void Begin(const PassValues& values, FrameProfile& profile);
    void Draw(const DrawItem& item);

  private:
    enum class Blend { Unknown, Off, Alpha, Premultiplied };

    ShaderProgram* ChooseProgram(const DrawItem& item, glm::vec4& color, bool& fallback);
    void SetBlend(Blend blend);

    TextureCache& _textures;
    PassValues _values;
    FrameProfile* _profile = nullptr;
    uint64_t _stamp = 0;
    uint32_t _program = 0;
    uint32_t _texture = 0;
    Blend _blend = Blend::Unknown;
    int _depthWrite = -1;
    int _cull = -1;
};

}  // namespace engine
