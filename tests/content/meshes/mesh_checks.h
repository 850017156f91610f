#pragma once
// Checks shared by the stadium mesh tests.

#include <gtest/gtest.h>

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace Meshes::test {

// The triangles' ground projections cover the point (x, z).
inline bool Covers(const engine::Mesh& mesh, float x, float z) {
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    const glm::vec2 p(x, z);
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const glm::vec2 a(v[idx[i]].position.x, v[idx[i]].position.z);
        const glm::vec2 b(v[idx[i + 1]].position.x, v[idx[i + 1]].position.z);
        const glm::vec2 c(v[idx[i + 2]].position.x, v[idx[i + 2]].position.z);
        auto side = [](glm::vec2 o, glm::vec2 d, glm::vec2 q) {
            return (d.x - o.x) * (q.y - o.y) - (d.y - o.y) * (q.x - o.x);
        };
        const float s0 = side(a, b, p), s1 = side(b, c, p), s2 = side(c, a, p);
        if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
    }
    return false;
}

// Distance from the point to the segment a-b.
inline float SegmentDistance(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// The vertices the sub-mesh's triangles use.
inline std::vector<glm::vec3> SubMeshPoints(const engine::Mesh& mesh, int subMesh) {
    const engine::SubMesh range = mesh.subMesh(subMesh);
    std::vector<glm::vec3> points;
    for (uint32_t i = range.indexStart; i < range.indexStart + range.indexCount; ++i) {
        points.push_back(mesh.vertices()[mesh.indices()[i]].position);
    }
    return points;
}

}  // namespace Meshes::test
