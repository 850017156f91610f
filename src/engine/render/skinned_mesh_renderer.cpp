/*
 * Submits a skinned mesh for drawing with its current bone matrices and a culling box that follows
 * the pose. CollectDraws picks the matrices and the placement, moves per-bone boxes by them and
 * hands the result to AppendDraws. MeasureBones supplies those boxes from the unposed vertices and
 * runs again only when the mesh pointer or vertex count differs from the last one measured, so the
 * per-frame cost of the box goes with bones, not vertices.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/object.h"

namespace engine {
namespace {

const std::array<glm::mat4, kMaxSkinBones>& RestPose() {
    static const std::array<glm::mat4, kMaxSkinBones> identities = [] {
        std::array<glm::mat4, kMaxSkinBones> all;
        all.fill(glm::mat4(1));
        return all;
    }();
    return identities;
}

}  // namespace

Animator* SkinnedMeshRenderer::FindAnimator() const {
    for (Object* at = &object(); at; at = at->parent()) {
        if (auto* animator = at->GetComponent<Animator>()) return animator;
    }
    return nullptr;
}

void SkinnedMeshRenderer::MeasureBones() {
    _measured = mesh.get();
    _measuredVertices = mesh->vertices().size();
    _boneBounds.assign(kMaxSkinBones, Bounds{});
    _boneUsed.assign(kMaxSkinBones, false);
    if (!mesh->skinned()) return;
    const auto& vertices = mesh->vertices();
    const auto& weights = mesh->skinWeights();
    for (size_t v = 0; v < vertices.size(); ++v) {
        for (int k = 0; k < 4; ++k) {
            const int bone = weights[v].bones[k];
            // A zero weight moves nothing, and counting it would stretch the bone's box to
            // vertices it does not pull. The index check keeps the arrays, sized kMaxSkinBones,
            // from being overrun.
            if (weights[v].weights[k] == 0 || bone >= kMaxSkinBones) continue;
            if (!_boneUsed[bone]) {
                _boneBounds[bone] = {vertices[v].position, vertices[v].position};
                _boneUsed[bone] = true;
            }
            _boneBounds[bone].Encapsulate(vertices[v].position);
        }
    }
}

void SkinnedMeshRenderer::CollectDraws(const RenderView&, std::vector<DrawItem>& out) {
    if (!mesh || mesh->vertices().empty()) return;
    if (_measured != mesh.get() || _measuredVertices != mesh->vertices().size()) MeasureBones();

    Animator* animator = FindAnimator();
    const glm::mat4* bones = RestPose().data();
    int boneCount = kMaxSkinBones;
    if (animator) {
        // Asked for here so that a body needs no other wiring; the pose after the next step.
        animator->computeSkinning = true;
        const auto& skin = animator->skinMatricesToDraw();
        if (!skin.empty()) {
            bones = skin.data();
            boneCount = std::min(static_cast<int>(skin.size()), kMaxSkinBones);
        }
    }
    const glm::mat4 model =
        animator ? animator->transform().renderToWorld() : transform().renderToWorld();

    // A vertex lies within the hull of its bones' images, so the union of the moved boxes
    // holds the posed mesh.
    Bounds local;
    bool any = false;
    for (int bone = 0; bone < boneCount; ++bone) {
        if (!_boneUsed[bone]) continue;
        const Bounds moved = _boneBounds[bone].Transformed(bones[bone]);
        // The first moved box replaces local, so a default-constructed Bounds never mixes into the
        // union.
        if (!any) local = moved;
        local.Encapsulate(moved);
        any = true;
    }
    // No weighted bone, as in a mesh without skin weights: the mesh's own box stands in.
    if (!any) local = mesh->bounds();
    const Bounds bounds = local.Transformed(model);

    AppendDraws(model, bounds, bones, boneCount, out);
}

}  // namespace engine
