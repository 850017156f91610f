#include "content/meshes/spectator.h"

#include "content/meshes/dimensions.h"
#include "content/meshes/geometry.h"

namespace Meshes {
namespace {

constexpr glm::vec4 kShirt{1, 1, 1, 1};
constexpr glm::vec4 kTrousers{0.3f, 0.3f, 0.32f, 1};
constexpr glm::vec4 kFace{1, 1, 1, 1};
constexpr glm::vec4 kHair{0.25f, 0.2f, 0.16f, 1};
constexpr float kTorsoHeight = 0.62f;
constexpr float kShoulders = 0.44f;
constexpr float kWaist = 0.36f;
constexpr float kTorsoDepth = 0.24f;
constexpr float kHeadRadius = 0.12f;
constexpr float kStandingHips = 0.85f;

// Where the torso starts, and how far back of the seat edge it sits.
float Hips(SpectatorPose pose) {
    return pose == SpectatorPose::Seated ? stand::kSeatHeight : kStandingHips;
}
float TorsoBack(SpectatorPose pose) {
    return pose == SpectatorPose::Seated ? stand::kSeatDepth * 0.6f : 0.15f;
}

}  // namespace

engine::MeshRef SpectatorBody(SpectatorPose pose) {
    MeshData data;
    const float hips = Hips(pose), shoulders = hips + kTorsoHeight;
    const float back = TorsoBack(pose), front = back - kTorsoDepth;
    const float w = kWaist / 2, s = kShoulders / 2;
    data.AddHexahedron({{-w, hips, front},
                        {-w, hips, back},
                        {w, hips, back},
                        {w, hips, front},
                        {-s, shoulders, front},
                        {-s, shoulders, back},
                        {s, shoulders, back},
                        {s, shoulders, front}},
                       kShirt, true);
    if (pose == SpectatorPose::Seated) {
        // Thighs out over the seat edge, shins down to the tread.
        data.AddBox({-w, hips - 0.12f, -0.3f}, {w, hips + 0.04f, front + 0.05f}, kTrousers, true);
        data.AddBox({-w, 0, -0.34f}, {w, hips - 0.12f, -0.2f}, kTrousers, true);
    } else {
        data.AddBox({-w, 0, front + 0.04f}, {w, hips, back - 0.04f}, kTrousers, true);
    }
    return data.ToMesh("spectator body");
}

engine::MeshRef SpectatorHead(SpectatorPose pose) {
    // An octahedron stretched up a little: eight triangles reading as a head at distance.
    const float centreY = Hips(pose) + kTorsoHeight + kHeadRadius * 1.1f;
    const glm::vec3 centre(0, centreY, TorsoBack(pose) - kTorsoDepth / 2);
    const float r = kHeadRadius;
    const glm::vec3 top = centre + glm::vec3(0, r * 1.2f, 0);
    const glm::vec3 bottom = centre - glm::vec3(0, r * 1.1f, 0);
    const glm::vec3 ring[4] = {centre + glm::vec3(r, 0, 0), centre + glm::vec3(0, 0, r),
                               centre - glm::vec3(r, 0, 0), centre - glm::vec3(0, 0, r)};
    MeshData data;
    for (int i = 0; i < 4; ++i) {
        const glm::vec3& a = ring[i];
        const glm::vec3& b = ring[(i + 1) % 4];
        for (const bool upper : {true, false}) {
            const glm::vec3& tip = upper ? top : bottom;
            const glm::vec3 out = (a + b + tip) / 3.0f - centre;
            const glm::vec3 n = glm::normalize(out);
            const uint32_t first = data.vertexCount();
            data.AddVertex(a, n, {0, 0}, kFace);
            data.AddVertex(b, n, {1, 0}, kFace);
            data.AddVertex(tip, n, {0.5f, 1}, upper ? kHair : kFace);
            data.AddTriangleFacing(first, first + 1, first + 2, out);
        }
    }
    return data.ToMesh("spectator head");
}

}  // namespace Meshes
