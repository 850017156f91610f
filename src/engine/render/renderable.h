#pragma once
// Base of the components that put something on screen. The renderer asks each one, once per
// camera and frame, for its draws.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/component.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// One draw call's worth: a range of a mesh with a material and a pose.
struct DrawItem {
    const Mesh* mesh = nullptr;
    SubMesh range;
    const Material* material = nullptr;
    glm::mat4 model{1};
    Bounds worldBounds;
    uint32_t vertexArray = 0;  // 0: the mesh's own
    int instanceCount = 0;     // 0: one plain draw
    bool castShadows = true;
    // Skinned draws: boneCount matrices (at most kMaxSkinBones used) that stay valid until the
    // frame is drawn.
    const glm::mat4* bones = nullptr;
    int boneCount = 0;
};

// The camera a renderable is being drawn for.
struct RenderView {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
};

class Renderable : public Component {
  public:
    bool castShadows = true;
    // In [0, 31]; a camera draws the layers in its culling mask.
    int layer = 0;

    // Appends the draws; nothing to draw appends nothing.
    virtual void CollectDraws(const RenderView& view, std::vector<DrawItem>& out) = 0;
};

}  // namespace engine
