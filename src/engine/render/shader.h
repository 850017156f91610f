#pragma once
// GLSL programs written once for both desktop GL 3.3 core and GLES 3.0: the sources carry no
// #version line; the header for the current context goes first, with the vertex inputs and
// helpers every shader of the renderer shares:
//   vertex:   a_position, a_normal, a_uv, a_color; ModelMatrix(), NormalMatrix(),
//             VertexColor() (instance colour included), u_viewProjection; instanced also
//             a_instanceMatrix, a_instanceColor and a_instanceData
//   fragment: o_color
// Each shader has a plain, an instanced (INSTANCED defined) and a skinned (SKINNED defined:
// ModelMatrix() includes the vertex's blend of u_bones) variant, compiled on first use.
// A shader that fails to compile or link logs its info log once and yields no program.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/gl_handle.h"

namespace engine {

// Skinning matrices a skinned draw may carry: within the uniform space GLES 3.0 guarantees.
constexpr int kMaxSkinBones = 32;

// Uniforms the renderer sets on any program that declares them.
struct ShaderUniforms {
    int32_t model = -1;
    int32_t normalMatrix = -1;
    int32_t viewProjection = -1;
    int32_t color = -1;
    int32_t mainTexture = -1;
    int32_t alphaCutoff = -1;  // below 0: no alpha test
    int32_t premultiply = -1;  // 1: rgb times alpha, for the transparent mode
    int32_t cameraPosition = -1;
    int32_t lightDirection = -1;  // towards where the light shines
    int32_t lightColor = -1;      // colour times intensity
    int32_t ambientSky = -1;
    int32_t ambientGround = -1;
    int32_t shadowMap = -1;
    int32_t lightViewProjection = -1;
    int32_t shadowParams = -1;  // texel size, strength, normal offset, on
    int32_t bones = -1;         // skinned variant: kMaxSkinBones matrices
    int32_t time = -1;          // game time in seconds, for shaders that move vertices
};

struct ShaderProgram {
    uint32_t id = 0;
    ShaderUniforms uniforms;
    // The renderer's per-pass values are set once per program and pass.
    uint64_t passStamp = 0;
};

class Shader {
  public:
    enum class Variant { Plain, Instanced, Skinned };

    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& name() const { return _name; }
    // The linked program for the current context; null when it failed (or no context).
    ShaderProgram* Program(Variant variant);

  private:
    struct Slot {
        gl::Handle handle{gl::Handle::Kind::Program};
        ShaderProgram program;
        uint64_t failedContext = 0;  // the context a failure was logged in
    };
    bool Build(Variant variant, Slot& slot);

    std::string _name;
    std::string _vertexSource;
    std::string _fragmentSource;
    std::array<Slot, 3> _slots;
};

using ShaderRef = std::shared_ptr<Shader>;

}  // namespace engine
