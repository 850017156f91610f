/*
 * Builds a floodlight tower from a tapered mast and a tilted head with a grid of lamps. Head and
 * lamps are modelled around the origin and share one transform, so the lamps stay on the head's
 * face at any tilt.
 */
#include "content/meshes/floodlight.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/meshes/geometry.h"

namespace Meshes {
namespace {

constexpr float kMinHeight = 5;
constexpr float kBaseWidth = 1.6f;
constexpr float kTopWidth = 0.6f;
constexpr glm::vec2 kHeadSize{7, 4};  // across and up
constexpr float kHeadDepth = 0.5f;
constexpr glm::ivec2 kLamps{5, 3};
constexpr float kLampSize = 0.9f;
constexpr glm::vec4 kSteel{0.5f, 0.52f, 0.56f, 1};
constexpr glm::vec4 kLamp{1, 1, 1, 1};

}  // namespace

engine::MeshRef Floodlight(float height, float tiltDegrees) {
    // The finite checks matter because a NaN height would pass the plain comparison with
    // kMinHeight.
    if (!Positive({height}) || height < kMinHeight || !std::isfinite(tiltDegrees)) {
        return EmptyMesh("floodlight");
    }
    MeshData steel;
    // The mast stops where the untilted head begins: at height 42 that is 40, with the head from
    // 40 to 44.
    const float b = kBaseWidth / 2, t = kTopWidth / 2, top = height - kHeadSize.y / 2;
    steel.AddHexahedron({{-b, 0, -b},
                         {-b, 0, b},
                         {b, 0, b},
                         {b, 0, -b},
                         {-t, top, -t},
                         {-t, top, t},
                         {t, top, t},
                         {t, top, -t}},
                        kSteel, true);
    // The head in its own frame, centred, its lamps on the face at z = -depth / 2.
    MeshData head, lamps;
    const glm::vec3 half(kHeadSize / 2.0f, kHeadDepth / 2);
    head.AddBox(-half, half, kSteel);
    // Each lamp gets a cell of 1.4 by 1.33, leaving gaps of 0.5 and 0.43 around its 0.9 square.
    const glm::vec2 cell = kHeadSize / glm::vec2(kLamps);
    for (int row = 0; row < kLamps.y; ++row) {
        for (int column = 0; column < kLamps.x; ++column) {
            const glm::vec2 centre = -kHeadSize / 2.0f + cell * (glm::vec2(column, row) + 0.5f);
            // The lamps sit 0.02 in front of the head, clear of depth fighting. The corner order
            // turns their normals to -z.
            const float s = kLampSize / 2, z = -half.z - 0.02f;
            lamps.AddQuad({{centre.x - s, centre.y - s, z},
                           {centre.x - s, centre.y + s, z},
                           {centre.x + s, centre.y + s, z},
                           {centre.x + s, centre.y - s, z}},
                          kLamp);
        }
    }
    // The head is tilted first and lifted second, so it turns about its own centre. The minus sign
    // sends the -z face downwards.
    const glm::mat4 place = glm::rotate(glm::translate(glm::mat4(1), {0, height, 0}),
                                        glm::radians(-tiltDegrees), glm::vec3(1, 0, 0));
    MeshData data;
    data.Append(steel);
    data.Append(head, place);
    // Steel must be complete before this mark, as the mark splits the indices into sub-meshes.
    data.MarkSubMesh();
    data.Append(lamps, place);
    return data.ToMesh("floodlight");
}

}  // namespace Meshes
