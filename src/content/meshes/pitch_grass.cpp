/*
 * Lays one flat quad per stripe, going over the stripes once for each layer so that a layer's
 * indices stay together as one sub-mesh.
 */
#include "content/meshes/pitch_grass.h"

#include <cmath>

#include "content/meshes/dimensions.h"
#include "content/meshes/geometry.h"

namespace Meshes {

engine::MeshRef PitchGrass() {
    using namespace pitch;
    const float halfLength = kHalfLength + kRunOffEnd, halfWidth = kHalfWidth + kRunOffSide;
    // Stripes counted from the halfway line; the outermost ones are cut at the run-off edge.
    const int stripesEachSide = int(std::ceil(halfLength / kStripeWidth));
    MeshData data;
    for (const int layer : {0, 1}) {
        if (layer == 1) data.MarkSubMesh();
        for (int i = -stripesEachSide; i < stripesEachSide; ++i) {
            // In C++ an odd negative i gives -1 for i % 2; adding 2 mends that, so i = -3 yields 1
            // and the layers keep alternating across the halfway line.
            if (((i % 2) + 2) % 2 != layer) continue;
            const float x0 = std::max(float(i) * kStripeWidth, -halfLength);
            const float x1 = std::min(float(i + 1) * kStripeWidth, halfLength);
            const glm::vec3 c[4] = {
                {x0, 0, -halfWidth}, {x0, 0, halfWidth}, {x1, 0, halfWidth}, {x1, 0, -halfWidth}};
            // Uvs come from pitch positions, so the pattern runs on from stripe to stripe.
            data.AddQuad(c, glm::vec4(1), glm::vec2(x0, -halfWidth) / kGrassTile,
                         glm::vec2(x1, halfWidth) / kGrassTile);
        }
    }
    return data.ToMesh("pitch grass");
}

}  // namespace Meshes
