#pragma once
// Draws a mesh with one material per sub-mesh (a player body: "head", "skin", "hand",
// "number", "uniform"). Sub-meshes without a material, and materials past the sub-meshes,
// draw nothing.

#include <string_view>
#include <vector>

#include "engine/render/renderable.h"

namespace engine {

class MeshRenderer : public Renderable {
  public:
    MeshRenderer() = default;
    MeshRenderer(MeshRef mesh, std::vector<MaterialRef> materials)
        : mesh(std::move(mesh)), materials(std::move(materials)) {}

    MeshRef mesh;
    std::vector<MaterialRef> materials;

    // First material whose name contains the text; null if none.
    Material* FindMaterial(std::string_view namePart) const;

    void CollectDraws(const RenderView& view, std::vector<DrawItem>& out) override;

  protected:
    // One draw per sub-mesh that has a material, all at this pose, within these bounds.
    void AppendDraws(const glm::mat4& model, const Bounds& bounds, const glm::mat4* bones,
                     int boneCount, std::vector<DrawItem>& out) const;
};

}  // namespace engine
