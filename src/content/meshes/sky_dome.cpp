/*
 * Makes the sky from an ordinary sphere: each vertex is coloured by its height, then normals and
 * triangles are turned to face inwards.
 */
#include "content/meshes/sky_dome.h"

#include <cmath>

#include "content/meshes/geometry.h"

namespace Meshes {
namespace {

constexpr int kSegments = 24;
constexpr int kRings = 12;
constexpr glm::vec4 kGround{0.04f, 0.05f, 0.06f, 1};
constexpr glm::vec4 kHorizon{0.36f, 0.4f, 0.58f, 1};
constexpr glm::vec4 kLow{0.16f, 0.24f, 0.47f, 1};
constexpr glm::vec4 kZenith{0.03f, 0.06f, 0.18f, 1};

glm::vec4 SkyColour(float up) {
    // Below the horizon, the dark country round the ground.
    if (up < 0) return glm::mix(kHorizon, kGround, std::min(1.0f, -up * 20));
    // The square root spends more of the blend near the horizon: kLow is reached at t = 0.35,
    // where up is only about 0.12, some 7 degrees above it.
    const float t = std::sqrt(up);
    return t < 0.35f ? glm::mix(kHorizon, kLow, t / 0.35f)
                     : glm::mix(kLow, kZenith, (t - 0.35f) / 0.65f);
}

}  // namespace

engine::MeshRef SkyDome(float radius) {
    if (!Positive({radius})) return EmptyMesh("sky dome");
    MeshData data;
    data.AddSphere(glm::vec3(0), radius, kSegments, kRings, glm::vec4(1));
    for (engine::Vertex& v : data.vertices) {
        v.color = SkyColour(v.position.y / radius);
        // Seen from inside.
        v.normal = -v.normal;
    }
    // Swapping two corners reverses each triangle's winding, to agree with the negated normals.
    for (size_t i = 0; i < data.indices.size(); i += 3)
        std::swap(data.indices[i + 1], data.indices[i + 2]);
    return data.ToMesh("sky dome");
}

}  // namespace Meshes
