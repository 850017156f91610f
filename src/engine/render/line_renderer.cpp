/*
 * Builds a ribbon along a list of points, with two vertices at each point, one to either side.
 * CollectDraws moves the points to world space, finds a direction and a sideways offset at each,
 * and refills the same mesh on every call. The item it emits points at this object's mesh and
 * material, so it has to be drawn before the next call overwrites them.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/builtin_shaders.h"

namespace engine {
namespace {

glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& otherwise) {
    const float length = glm::length(v);
    // A vector too short to have a direction yields the fallback instead of a division by almost
    // zero.
    return length > 1e-6f ? v / length : otherwise;
}

}  // namespace

LineRenderer::LineRenderer() : _material("line") {
    _material.shader = shaders::Unlit();
    _material.doubleSided = true;
    _material.SetRenderMode(RenderMode::Fade);
    castShadows = false;
}

void LineRenderer::CollectDraws(const RenderView& view, std::vector<DrawItem>& out) {
    // One point has no direction, and n - 1 below would be zero.
    if (points.size() < 2) return;
    _material.color = color;
    _world.clear();
    const glm::mat4 toWorld = useWorldSpace ? glm::mat4(1) : transform().renderToWorld();
    for (const glm::vec3& p : points) _world.push_back(glm::vec3(toWorld * glm::vec4(p, 1)));
    if (loop) _world.push_back(_world.front());

    const size_t n = _world.size();
    std::vector<Vertex>& vertices = _mesh.EditVertices();
    // The indices depend only on the number of points, so moving points leaves them as they are.
    const bool resized = vertices.size() != n * 2;
    vertices.resize(n * 2);
    for (size_t i = 0; i < n; ++i) {
        // At a joint, the mean of the two segments' directions.
        const glm::vec3 before = _world[i] - _world[i > 0 ? i - 1 : i];
        const glm::vec3 after = _world[i + 1 < n ? i + 1 : i] - _world[i];
        // At either end one difference is zero and takes the other's direction. If the line
        // doubles straight back the two cancel out, and the x axis is used.
        const glm::vec3 along = SafeNormalize(
            SafeNormalize(before, after) + SafeNormalize(after, before), glm::vec3(1, 0, 0));
        const glm::vec3 facing =
            alignment == Alignment::Ground ? glm::vec3(0, 1, 0) : view.position - _world[i];
        // The offset is perpendicular to both the line and the facing direction. Where these are
        // parallel, as when looking straight along the line, the cross product vanishes and up is
        // used.
        const glm::vec3 side =
            SafeNormalize(glm::cross(along, facing), glm::vec3(0, 1, 0)) * (width * 0.5f);
        // The texture coordinate follows the point's index, not the distance: five points get 0,
        // 0.25, 0.5, 0.75 and 1 however they are spaced.
        const float v = static_cast<float>(i) / static_cast<float>(n - 1);
        vertices[i * 2] = {_world[i] - side, facing, {0, v}, glm::vec4(1)};
        vertices[i * 2 + 1] = {_world[i] + side, facing, {1, v}, glm::vec4(1)};
    }
    _mesh.VerticesChanged();
    if (resized) {
        std::vector<uint32_t> indices;
        for (uint32_t i = 0; i + 1 < n; ++i) {
            const uint32_t a = i * 2;
            // Two triangles join neighbouring pairs of vertices: three points give 0 1 2, 1 3 2
            // and then 2 3 4, 3 5 4.
            indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
        _mesh.SetIndices(std::move(indices));
    }
    // The item's model is not set here, because the vertices are already in world space.
    DrawItem& item = out.emplace_back();
    item.mesh = &_mesh;
    item.range = _mesh.subMesh(0);
    item.material = &_material;
    item.worldBounds = _mesh.bounds();
    item.castShadows = castShadows;
}

}  // namespace engine
