/*
 * Builds the crowd's vertex shader as text: constants sampled from the animation clips, followed
 * by a fixed body that reads them. Constants walks clips, samples and bones in one order, and the
 * body's index arithmetic depends on exactly that order. Shader compiles the result with the lit
 * fragment stage and caches it by clip list. A change to the sample count, the bone order or the
 * layout of the instance data has to be matched on both sides.
 */
#include "stadium/crowd_shader.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "content/meshes/crowd_figure.h"
#include "engine/render/builtin_shaders.h"

namespace crowd {
namespace {

// Samples per clip, evenly over its length; the shader blends between neighbours.
constexpr int kSamples = 24;

// Time since the clip's start picks two neighbouring samples: 0.55 s into a 2.3 s clip gives u =
// 5.5, so samples 5 and 6 are mixed half and half. The clamp holds the last pose once a clip is
// over. In a_uv, x names the body part and y the tint. Arms (parts 2 and 3) turn about the
// shoulder first and then about the hips with the torso (part 1), so they follow it; part 0 is
// only lifted. Blend negates one quaternion when needed to turn the short way.
constexpr const char* kBody = R"(
uniform float u_time;
uniform mat4 u_lightViewProjection;
uniform vec4 u_shadowParams;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shadowCoord;

const vec3 kSkins[5] = vec3[5](vec3(0.98, 0.84, 0.73), vec3(0.9, 0.73, 0.59),
                               vec3(0.75, 0.55, 0.39), vec3(0.55, 0.37, 0.25),
                               vec3(0.37, 0.25, 0.18));
const vec3 kHair[6] = vec3[6](vec3(0.24, 0.16, 0.11), vec3(0.1, 0.09, 0.08),
                              vec3(0.78, 0.65, 0.39), vec3(0.43, 0.29, 0.18),
                              vec3(0.6, 0.6, 0.6), vec3(0.5, 0.24, 0.12));
const vec3 kTrousers[6] = vec3[6](vec3(0.2, 0.27, 0.43), vec3(0.12, 0.12, 0.14),
                                  vec3(0.27, 0.28, 0.31), vec3(0.67, 0.59, 0.45),
                                  vec3(0.35, 0.45, 0.59), vec3(0.12, 0.15, 0.24));

vec3 Turn(vec4 q, vec3 v) {
    return v + 2.0 * cross(q.xyz, cross(q.xyz, v) + q.w * v);
}

vec4 Blend(vec4 a, vec4 b, float f) {
    return normalize(mix(a, dot(a, b) < 0.0 ? -b : b, f));
}

int Pick(float seed, float scale, int count) {
    return min(int(fract(seed * scale) * float(count)), count - 1);
}

void main() {
#ifdef INSTANCED
    vec4 data = a_instanceData;
#else
    vec4 data = vec4(-1.0, 0.0, 0.0, 0.0);
#endif
    vec3 p = a_position;
    vec3 n = a_normal;
    int part = int(a_uv.x + 0.5);
    if (data.x > -0.5) {
        int clip = min(int(data.x + 0.5), kClips - 1);
        float u = clamp((u_time - data.y) / kLength[clip], 0.0, 1.0) * float(kSamples - 1);
        int i = min(int(u), kSamples - 2);
        float f = u - float(i);
        int at = clip * kSamples + i;
        if (part >= 2) {
            int track = part - 1;
            vec4 q = Blend(kPose[at * 3 + track], kPose[(at + 1) * 3 + track], f);
            vec3 shoulder = vec3(part == 2 ? kShoulderX : -kShoulderX, data.w + kShoulderRise, 0.0);
            p = shoulder + Turn(q, p - shoulder);
            n = Turn(q, n);
        }
        if (part >= 1) {
            vec4 q = Blend(kPose[at * 3], kPose[(at + 1) * 3], f);
            vec3 hips = vec3(0.0, data.w, 0.0);
            p = hips + Turn(q, p - hips);
            n = Turn(q, n);
        }
        p.y += mix(kLift[at], kLift[at + 1], f);
    }

    int tint = int(a_uv.y + 0.5);
    vec4 color = a_color;
#ifdef INSTANCED
    if (tint == 1) color *= a_instanceColor;
#endif
    if (tint == 2) color.rgb *= kSkins[Pick(data.z, 1.0, 5)];
    if (tint == 3) color.rgb *= kHair[Pick(data.z, 13.7, 6)];
    if (tint == 4) color.rgb *= kTrousers[Pick(data.z, 31.3, 6)];

    vec4 world = ModelMatrix() * vec4(p, 1.0);
    vec3 normal = normalize(NormalMatrix() * n);
    v_worldPosition = world.xyz;
    v_normal = normal;
    v_uv = vec2(0.0);
    v_color = color;
    v_shadowCoord = u_lightViewProjection * vec4(world.xyz + normal * u_shadowParams.z, 1.0);
    gl_Position = u_viewProjection * world;
}
)";

// Fixed decimals keep the point that makes a GLSL float literal: 2 becomes 2.00000, where a bare 2
// would be an integer.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", value);
    return text;
}

const engine::ClipTrack* FindTrack(const engine::AnimationClip& clip, const char* bone) {
    for (const engine::ClipTrack& track : clip.tracks) {
        if (track.bone == bone) return &track;
    }
    return nullptr;
}

// The clips' constants; a list without clips still declares one, at rest.
std::string Constants(const std::vector<engine::AnimationClipRef>& clips) {
    // GLSL has no arrays of length zero, so at least one clip is written. Instances with clip -1
    // never read it.
    const int count = std::max<int>(1, int(clips.size()));
    std::string lengths, poses, lifts;
    for (int c = 0; c < count; ++c) {
        const engine::AnimationClip* clip =
            c < int(clips.size()) ? clips[size_t(c)].get() : nullptr;
        // The shader divides by the length, so a null or empty clip gets 1 instead of 0.
        const float length = clip && clip->length > 0 ? clip->length : 1.0f;
        lengths += (c ? ", " : "") + Number(length);
        for (int s = 0; s < kSamples; ++s) {
            // Dividing by one less than the count puts the first sample at 0 and the last exactly
            // at the clip's end.
            const float t = length * float(s) / float(kSamples - 1);
            // This order is the shader's track number: 0 torso, 1 left arm, 2 right arm. The right
            // arm in sample 5 of clip 1 is therefore entry (24 + 5) * 3 + 2 = 89 of kPose.
            for (const char* bone : {kSpineBone, kLeftArmBone, kRightArmBone}) {
                const engine::ClipTrack* track = clip ? FindTrack(*clip, bone) : nullptr;
                // A missing track stays at rest. glm's constructor takes w first, so this is the
                // identity, while the vec4 below is written with w last, as Turn expects.
                const glm::quat q = track ? clip->SampleTrack(*track, t) : glm::quat(1, 0, 0, 0);
                poses += std::string(poses.empty() ? "" : ",\n    ") + "vec4(" + Number(q.x) +
                         ", " + Number(q.y) + ", " + Number(q.z) + ", " + Number(q.w) + ")";
            }
            lifts += (lifts.empty() ? "" : ", ") + Number(clip ? clip->SampleRoot(t).y : 0.0f);
        }
    }
    const std::string clipCount = std::to_string(count);
    const std::string samples = std::to_string(count * kSamples);
    // Array sizes must match the number of values written: two clips make 48 lifts and 144
    // quaternions.
    return "const int kClips = " + clipCount +
           ";\nconst int kSamples = " + std::to_string(kSamples) +
           ";\nconst float kShoulderX = " + Number(Meshes::figure::kShoulderX) +
           ";\nconst float kShoulderRise = " + Number(Meshes::figure::kShoulderRise) +
           ";\nconst float kLength[" + clipCount + "] = float[" + clipCount + "](" + lengths +
           ");\nconst float kLift[" + samples + "] = float[" + samples + "](" + lifts +
           ");\nconst vec4 kPose[" + std::to_string(count * kSamples * 3) + "] = vec4[" +
           std::to_string(count * kSamples * 3) + "](\n    " + poses + ");\n";
}

}  // namespace

std::string VertexSource(const std::vector<engine::AnimationClipRef>& clips) {
    // The constants go first because GLSL needs a name declared before it is used.
    return Constants(clips) + kBody;
}

engine::ShaderRef Shader(const std::vector<engine::AnimationClipRef>& clips) {
    // Keyed by the clips themselves, which it keeps: a reloaded stadium finds its shader
    // compiled.
    struct Made {
        // Holding the clips keeps their addresses from being reused by other clips, which would
        // make a raw pointer key match the wrong shader.
        std::vector<engine::AnimationClipRef> clips;
        engine::ShaderRef shader;
    };
    static std::map<std::vector<const engine::AnimationClip*>, Made> made;
    std::vector<const engine::AnimationClip*> key;
    for (const engine::AnimationClipRef& clip : clips) key.push_back(clip.get());
    // The order of the list is part of the key, as it decides which index plays which clip. A new
    // key gets an empty entry, filled just below.
    Made& entry = made[key];
    if (!entry.shader) {
        entry.clips = clips;
        entry.shader = std::make_shared<engine::Shader>("crowd", VertexSource(clips),
                                                        engine::shaders::LitFragmentSource());
    }
    return entry.shader;
}

}  // namespace crowd
