#pragma once
// Draws a skinned mesh (one with skin weights) posed by the animator on its object or the
// nearest ancestor, one material per sub-mesh as MeshRenderer does. The bones' matrices are
// the animator's skinning matrices, relative to the animator's object, so the mesh is placed
// by that object rather than its own. Without an animator, or before the first pose, the
// mesh stands in its rest pose.

#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

class Animator;

class SkinnedMeshRenderer : public MeshRenderer {
  public:
    using MeshRenderer::MeshRenderer;

    // The animator whose pose this draws; null when there is none.
    Animator* FindAnimator() const;

    void CollectDraws(const RenderView& view, std::vector<DrawItem>& out) override;

  private:
    // Each bone's rest-pose box around the vertices it moves, for culling the posed mesh.
    void MeasureBones();

    std::vector<Bounds> _boneBounds;
    std::vector<bool> _boneUsed;
    const Mesh* _measured = nullptr;
    size_t _measuredVertices = 0;
};

}  // namespace engine
