/*
 * Holds the GLSL bodies of the lit, unlit and shadow passes and hands out one shared Shader for
 * each. An accessor builds its Shader on the first call and returns the same pointer afterwards.
 * The bodies use a_position, ModelMatrix(), VertexColor() and o_color without declaring them, so
 * they do not compile on their own.
 */
#include "engine/render/builtin_shaders.h"

namespace engine::shaders {
namespace {

// The normal has unit length, so u_shadowParams.z is the lookup offset in world units. Only the
// shadow coordinate shifts; the drawn position does not.
constexpr const char* kLitVertex = R"(
uniform mat4 u_lightViewProjection;
uniform vec4 u_shadowParams;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shadowCoord;

void main() {
    vec4 world = ModelMatrix() * vec4(a_position, 1.0);
    vec3 normal = normalize(NormalMatrix() * a_normal);
    v_worldPosition = world.xyz;
    v_normal = normal;
    v_uv = a_uv;
    v_color = VertexColor();
    // Looked up a little off the surface, so a surface does not shadow itself.
    v_shadowCoord = u_lightViewProjection * vec4(world.xyz + normal * u_shadowParams.z, 1.0);
    gl_Position = u_viewProjection * world;
}
)";

// Colours are taken to linear with a 2.2 power, lit, then taken back; premultiplying comes last,
// on the encoded colour. In u_shadowParams, x scales the tap offsets, y is the strength and w
// switches shadows on. With 6 of 12 taps lit and strength 0.8, Sunlight gives 0.6. Points outside
// the shadow map count as lit. Surfaces turned from the light skip the lookup, as their diffuse
// and specular are zero anyway.
constexpr const char* kLitFragment = R"(
in vec3 v_worldPosition;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shadowCoord;
uniform vec4 u_color;
uniform sampler2D u_mainTexture;
uniform float u_alphaCutoff;
uniform float u_premultiply;
uniform vec3 u_cameraPosition;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform sampler2DShadow u_shadowMap;
uniform vec4 u_shadowParams;

const vec2 kTaps[12] = vec2[12](
    vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457), vec2(-0.203, 0.621),
    vec2(0.962, -0.195), vec2(0.473, -0.480), vec2(0.519, 0.767), vec2(0.185, -0.893),
    vec2(0.507, 0.064), vec2(0.896, 0.412), vec2(-0.322, -0.933), vec2(-0.792, -0.598));

// 1 in full light, down to 1 - strength in full shadow.
float Sunlight() {
    if (u_shadowParams.w < 0.5) return 1.0;
    vec3 c = v_shadowCoord.xyz / v_shadowCoord.w * 0.5 + 0.5;
    if (any(lessThan(c, vec3(0.0))) || any(greaterThan(c, vec3(1.0)))) return 1.0;
    // A per-pixel turn of the taps trades banding in the penumbra for fine noise.
    float angle = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) * 6.2832;
    mat2 turn = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
    float lit = 0.0;
    for (int i = 0; i < 12; ++i) {
        lit += texture(u_shadowMap, vec3(c.xy + turn * kTaps[i] * u_shadowParams.x, c.z));
    }
    return mix(1.0, lit / 12.0, u_shadowParams.y);
}

void main() {
    vec4 base = u_color * texture(u_mainTexture, v_uv) * v_color;
    if (base.a < u_alphaCutoff) discard;
    vec3 albedo = pow(base.rgb, vec3(2.2));
    vec3 n = normalize(gl_FrontFacing ? v_normal : -v_normal);
    vec3 toLight = -u_lightDirection;
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 sun = u_lightColor * (diffuse > 0.0 ? Sunlight() : 1.0);
    vec3 toEye = normalize(u_cameraPosition - v_worldPosition);
    float specular = pow(max(dot(n, normalize(toLight + toEye)), 0.0), 48.0) * 0.2 * diffuse;
    vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
    vec3 color = albedo * (ambient + sun * diffuse) + sun * specular;
    color = pow(color, vec3(1.0 / 2.2));
    if (u_premultiply > 0.5) color *= base.a;
    o_color = vec4(color, base.a);
}
)";

// Shared with the shadow caster, so its outputs must match the inputs of both fragment shaders.
constexpr const char* kUnlitVertex = R"(
out vec2 v_uv;
out vec4 v_color;

void main() {
    v_uv = a_uv;
    v_color = VertexColor();
    gl_Position = u_viewProjection * ModelMatrix() * vec4(a_position, 1.0);
}
)";

// Colours pass through without the linear conversion of the lit shader. With premultiply on, alpha
// 0.5 halves the colour.
constexpr const char* kUnlitFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform vec4 u_color;
uniform sampler2D u_mainTexture;
uniform float u_alphaCutoff;
uniform float u_premultiply;

void main() {
    vec4 base = u_color * texture(u_mainTexture, v_uv) * v_color;
    if (base.a < u_alphaCutoff) discard;
    if (u_premultiply > 0.5) base.rgb *= base.a;
    o_color = base;
}
)";

// Tests the same alpha product as the visible passes, so with an equal cutoff the holes in a
// cut-out texture cast no shadow.
constexpr const char* kShadowFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform vec4 u_color;
uniform sampler2D u_mainTexture;
uniform float u_alphaCutoff;

void main() {
    if (u_color.a * texture(u_mainTexture, v_uv).a * v_color.a < u_alphaCutoff) discard;
    o_color = vec4(1.0);
}
)";

}  // namespace

ShaderRef Lit() {
    static const ShaderRef shader = std::make_shared<Shader>("lit", kLitVertex, kLitFragment);
    return shader;
}

ShaderRef Unlit() {
    static const ShaderRef shader = std::make_shared<Shader>("unlit", kUnlitVertex, kUnlitFragment);
    return shader;
}

// Returns the bare text without building a Shader; it is a string literal, so callers must not
// free it.
const char* LitFragmentSource() {
    return kLitFragment;
}

ShaderRef ShadowCaster() {
    static const ShaderRef shader =
        std::make_shared<Shader>("shadow caster", kUnlitVertex, kShadowFragment);
    return shader;
}

}  // namespace engine::shaders
