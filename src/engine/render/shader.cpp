/*
 * Compiles and links a shader's variants on demand, keeping each in its own slot. Program hands
 * out the slot's program while its handle is live and otherwise calls Build, which puts the header
 * and the shared prelude before the shader's own source, compiles both stages, links them and
 * looks up the uniforms. A failure is remembered by context id, so the same context does not try
 * again. Building needs a current GL context and leaves the new program in use.
 */
#include "engine/render/shader.h"

#include <vector>

#include <epoxy/gl.h>

#include "engine/log.h"
#include "engine/render/gl_context.h"

namespace engine {
namespace {

// A mat4 attribute takes four locations, so a_instanceMatrix fills 4 to 7 and the instance colour
// follows at 8. Location 9 serves both instance data and bone indices, which works because Header
// defines INSTANCED or SKINNED, not both. Bone indices arrive as floats: adding 0.5 before
// truncation turns 2.999 into 3, and the clamp keeps the lookup inside u_bones. The closing #line
// makes the line numbers in compile errors count from the shader's own source.
constexpr const char* kVertexPrelude = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
#ifdef INSTANCED
layout(location = 4) in mat4 a_instanceMatrix;
layout(location = 8) in vec4 a_instanceColor;
layout(location = 9) in vec4 a_instanceData;
#endif
#ifdef SKINNED
layout(location = 9) in vec4 a_boneIndices;
layout(location = 10) in vec4 a_boneWeights;
uniform mat4 u_bones[MAX_BONES];
mat4 SkinMatrix() {
    ivec4 i = clamp(ivec4(a_boneIndices + 0.5), 0, MAX_BONES - 1);
    return u_bones[i.x] * a_boneWeights.x + u_bones[i.y] * a_boneWeights.y +
           u_bones[i.z] * a_boneWeights.z + u_bones[i.w] * a_boneWeights.w;
}
#endif
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;

mat4 ModelMatrix() {
#if defined(INSTANCED)
    return u_model * a_instanceMatrix;
#elif defined(SKINNED)
    return u_model * SkinMatrix();
#else
    return u_model;
#endif
}
// Instances and bones are expected to scale evenly.
mat3 NormalMatrix() {
#if defined(INSTANCED)
    return u_normalMatrix * mat3(a_instanceMatrix);
#elif defined(SKINNED)
    return u_normalMatrix * mat3(SkinMatrix());
#else
    return u_normalMatrix;
#endif
}
vec4 VertexColor() {
#ifdef INSTANCED
    return a_color * a_instanceColor;
#else
    return a_color;
#endif
}
#line 1
)";

constexpr const char* kFragmentPrelude = R"(
layout(location = 0) out vec4 o_color;
#line 1
)";

// Has to lead the source, since GLSL accepts only comments and white space before #version. GLES
// fragment shaders have no default precision for floats or shadow samplers, hence the precision
// lines. MAX_BONES comes from kMaxSkinBones, so the GLSL array and the C++ limit stay equal.
std::string Header(Shader::Variant variant) {
    std::string header = gl::IsGles() ? "#version 300 es\n"
                                        "precision highp float;\n"
                                        "precision highp int;\n"
                                        "precision highp sampler2DShadow;\n"
                                      : "#version 330 core\n";
    if (variant == Shader::Variant::Instanced) header += "#define INSTANCED 1\n";
    if (variant == Shader::Variant::Skinned) {
        header += "#define SKINNED 1\n#define MAX_BONES " + std::to_string(kMaxSkinBones) + "\n";
    }
    return header;
}

// The reported length includes the closing zero and is 0 when there is no log. At least one zeroed
// char is allocated, so the result is then an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

// The stage's shader object, or 0 with the error in log.
GLuint Compile(GLenum stage, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        log = (stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// A name the program does not declare, or that was optimised away, yields -1, which glUniform
// calls silently ignore; setters need no check of their own. For u_bones the location is that of
// the first matrix.
ShaderUniforms FindUniforms(GLuint program) {
    auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
    ShaderUniforms u;
    u.model = at("u_model");
    u.normalMatrix = at("u_normalMatrix");
    u.viewProjection = at("u_viewProjection");
    u.color = at("u_color");
    u.mainTexture = at("u_mainTexture");
    u.alphaCutoff = at("u_alphaCutoff");
    u.premultiply = at("u_premultiply");
    u.cameraPosition = at("u_cameraPosition");
    u.lightDirection = at("u_lightDirection");
    u.lightColor = at("u_lightColor");
    u.ambientSky = at("u_ambientSky");
    u.ambientGround = at("u_ambientGround");
    u.shadowMap = at("u_shadowMap");
    u.lightViewProjection = at("u_lightViewProjection");
    u.shadowParams = at("u_shadowParams");
    u.bones = at("u_bones");
    u.time = at("u_time");
    return u;
}

const char* VariantName(Shader::Variant variant) {
    switch (variant) {
        case Shader::Variant::Instanced:
            return "instanced";
        case Shader::Variant::Skinned:
            return "skinned";
        case Shader::Variant::Plain:
            break;
    }
    return "plain";
}

}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : _name(std::move(name)),
      _vertexSource(std::move(vertexSource)),
      _fragmentSource(std::move(fragmentSource)) {}

// The pointer leads into this Shader's slot, so it must not outlive the Shader.
ShaderProgram* Shader::Program(Variant variant) {
    const uint64_t context = gl::ContextId();
    if (context == 0) return nullptr;
    Slot& slot = _slots[static_cast<size_t>(variant)];
    if (slot.handle.live()) return &slot.program;
    // Without this, a broken shader would be compiled and logged again at every request.
    if (slot.failedContext == context) return nullptr;
    if (Build(variant, slot)) return &slot.program;
    slot.failedContext = context;
    return nullptr;
}

bool Shader::Build(Variant variant, Slot& slot) {
    const std::string header = Header(variant);
    std::string error;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, header + kVertexPrelude + _vertexSource, error);
    // Skipped when the vertex stage failed, so error holds the message of the first failing stage.
    const GLuint fragment =
        vertex ? Compile(GL_FRAGMENT_SHADER, header + kFragmentPrelude + _fragmentSource, error)
               : 0;
    if (vertex && fragment) {
        // The slot's handle owns the program from here on; the failure path below gives it up with
        // Reset.
        const GLuint program = slot.handle.Make();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) error = "link: " + InfoLog(program, true);
        // A shader attached to a program outlives its deletion, with the compiler's whole
        // tree of it: detached, the linked program is all the driver keeps.
        glDetachShader(program, vertex);
        glDetachShader(program, fragment);
    }
    // Reached on failure too, when one stage may have compiled and the other not.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    // An empty error means success. Each failure writes at least its stage prefix, such as "link:
    // ", so it is noticed even if the driver's log is empty.
    if (!error.empty()) {
        slot.handle.Reset();
        log::Exception("shader \"" + _name + "\" failed (" + VariantName(variant) + ") " + error);
        return false;
    }
    // Assigning a fresh ShaderProgram also puts passStamp back to 0, so a rebuilt program does not
    // pass for one that already has its per-pass values.
    slot.program = {slot.handle.id(), FindUniforms(slot.handle.id())};
    // glUniform1i writes to the program in use, so this must come before the two calls below.
    glUseProgram(slot.program.id);
    // Texture units are fixed: 0 the main texture, 1 the shadow map.
    glUniform1i(slot.program.uniforms.mainTexture, 0);
    glUniform1i(slot.program.uniforms.shadowMap, 1);
    return true;
}

}  // namespace engine
