/*
 * Turns a mesh and its materials into draw items for the renderer. CollectDraws works out the pose
 * and world bounds once, and AppendDraws copies them into an item for each sub-mesh that has a
 * material and indices.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace engine {

Material* MeshRenderer::FindMaterial(std::string_view namePart) const {
    for (const MaterialRef& material : materials) {
        if (material && material->name.find(namePart) != std::string::npos) return material.get();
    }
    return nullptr;
}

void MeshRenderer::CollectDraws(const RenderView&, std::vector<DrawItem>& out) {
    if (!mesh) return;
    const glm::mat4 model = transform().renderToWorld();
    AppendDraws(model, mesh->bounds().Transformed(model), nullptr, 0, out);
}

void MeshRenderer::AppendDraws(const glm::mat4& model, const Bounds& bounds, const glm::mat4* bones,
                               int boneCount, std::vector<DrawItem>& out) const {
    // Stops at the shorter list: 3 materials on 2 sub-meshes give at most 2 draws. The mesh must
    // not be null here; CollectDraws checks that first.
    const int count = std::min(static_cast<int>(materials.size()), mesh->subMeshCount());
    for (int i = 0; i < count; ++i) {
        const Material* material = materials[static_cast<size_t>(i)].get();
        const SubMesh range = mesh->subMesh(i);
        if (!material || range.indexCount == 0) continue;
        DrawItem& item = out.emplace_back();
        // Items hold raw pointers, so the mesh and material must outlive the draw list.
        item.mesh = mesh.get();
        item.range = range;
        item.material = material;
        item.model = model;
        item.worldBounds = bounds;
        item.castShadows = castShadows;
        item.bones = bones;
        item.boneCount = boneCount;
    }
}

}  // namespace engine
