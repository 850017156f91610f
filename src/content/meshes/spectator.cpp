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
constexpr glm::vec3 kHeadSize{0.2f, 0.24f, 0.22f};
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
    // A box on the neck, its upper part hair: ten triangles that read as a head at distance.
    const glm::vec3 centre(0, Hips(pose) + kTorsoHeight + kHeadSize.y * 0.6f,
                           TorsoBack(pose) - kTorsoDepth / 2);
    MeshData data;
    data.AddBox(centre - kHeadSize / 2.0f, centre + kHeadSize / 2.0f, kFace, true);
    for (engine::Vertex& v : data.vertices) {
        if (v.position.y > centre.y) v.color = kHair;
    }
    return data.ToMesh("spectator head");
}

}  // namespace Meshes
