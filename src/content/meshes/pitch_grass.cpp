#include "content/meshes/pitch_grass.h"

#include "content/meshes/dimensions.h"
#include "engine/render/mesh_builders.h"

namespace Meshes {

engine::MeshRef PitchGrass() {
    using namespace pitch;
    const glm::vec2 size(2 * (kHalfLength + kRunOffEnd), 2 * (kHalfWidth + kRunOffSide));
    // Cells of about a tile: small enough for the culling and the shadow fit to matter.
    const glm::ivec2 cells = glm::max(glm::ivec2(size / kGrassTile), glm::ivec2(1));
    engine::MeshRef mesh = engine::meshes::Plane(size, cells);
    for (engine::Vertex& v : mesh->EditVertices()) {
        v.uv = glm::vec2(v.position.x, -v.position.z) / kGrassTile;
    }
    mesh->VerticesChanged();
    mesh->name = "pitch grass";
    return mesh;
}

}  // namespace Meshes
