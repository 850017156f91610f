/*
 * Turns one sprite into one draw of a single shared quad. CollectDraws copies the public fields
 * into the material each time, then builds the model matrix from position, rotation and scale. The
 * draw item points at this renderer's own material, so the renderer must outlive the item's use.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/builtin_shaders.h"
#include "engine/render/mesh_builders.h"

namespace engine {
namespace {

const Mesh& SharedQuad() {
    static const MeshRef quad = meshes::Quad();
    return *quad;
}

}  // namespace

SpriteRenderer::SpriteRenderer() : _material("sprite") {
    _material.shader = shaders::Unlit();
    _material.doubleSided = true;
    _material.SetRenderMode(RenderMode::Fade);
    castShadows = false;
}

void SpriteRenderer::CollectDraws(const RenderView& view, std::vector<DrawItem>& out) {
    _material.color = color;
    _material.mainTexture = sprite;
    const Transform& t = transform();
    const glm::mat4 world = t.renderToWorld();
    // Normalised columns drop the scale, as quat_cast expects a pure rotation.
    const glm::mat3 axes(glm::normalize(glm::vec3(world[0])), glm::normalize(glm::vec3(world[1])),
                         glm::normalize(glm::vec3(world[2])));
    const glm::quat rotation = faceCamera ? view.rotation : glm::quat_cast(axes);
    // A size of 2 by 1 on an object scaled by 3 gives 6 by 3.
    const glm::vec3 scale = glm::vec3(size, 1) * t.localScale();
    const glm::mat4 model = glm::translate(glm::mat4(1), glm::vec3(world[3])) *
                            glm::mat4_cast(rotation) * glm::scale(glm::mat4(1), scale);
    const Mesh& quad = SharedQuad();
    DrawItem& item = out.emplace_back();
    item.mesh = &quad;
    item.range = quad.subMesh(0);
    item.material = &_material;
    item.model = model;
    item.worldBounds = quad.bounds().Transformed(model);
    item.castShadows = castShadows;
}

}  // namespace engine
