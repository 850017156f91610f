/*
 * Collects vertices and triangles for simple shapes and turns them into an engine mesh. Shapes are
 * built through AddVertex and AddTriangle, either in a fixed corner order or through the Facing
 * variants, which flip a triangle or quad to face a given direction. Append merges one MeshData
 * into another under a transform, and ToMesh cuts the indices at the marks into sub-meshes.
 * Indices count from the start of the whole vertex list, so each shape notes its first index
 * before adding vertices.
 */
#include "content/meshes/geometry.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Meshes {
namespace {

glm::vec3 FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    // Points in a line or on one spot have no normal; up is returned instead of dividing by zero.
    return length > 0 ? n / length : glm::vec3(0, 1, 0);
}

}  // namespace

uint32_t MeshData::AddVertex(const glm::vec3& position, const glm::vec3& normal,
                             const glm::vec2& uv, const glm::vec4& color) {
    vertices.push_back({position, normal, uv, color});
    return vertexCount() - 1;
}

void MeshData::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

// Swaps b and c when the triangle's cross product points away from outward, so callers need not
// work out the winding. Outward need not be normalised, as only its sign against the face counts.
void MeshData::AddTriangleFacing(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
    const glm::vec3 face = glm::cross(vertices[b].position - vertices[a].position,
                                      vertices[c].position - vertices[a].position);
    if (glm::dot(face, outward) >= 0) {
        AddTriangle(a, b, c);
    } else {
        AddTriangle(a, c, b);
    }
}

void MeshData::AddQuad(const glm::vec3 (&corners)[4], const glm::vec4& color,
                       const glm::vec2& uvMin, const glm::vec2& uvMax) {
    // Newell's normal: fair for a face that is a little out of plane.
    glm::vec3 n(0);
    for (int i = 0; i < 4; ++i) {
        const glm::vec3& p = corners[i];
        const glm::vec3& q = corners[(i + 1) % 4];
        // Sums over all four edges. For corners (0,0), (0,1), (1,1), (1,0) at z = 0 only the top
        // edge counts, giving (0, 0, -2), so that order faces -z.
        n += glm::vec3((p.y - q.y) * (p.z + q.z), (p.z - q.z) * (p.x + q.x),
                       (p.x - q.x) * (p.y + q.y));
    }
    n = glm::length(n) > 0 ? glm::normalize(n) : FaceNormal(corners[0], corners[1], corners[2]);
    // Corner 0 is the lower left of the texture and the order runs up, across and down; v grows
    // downwards, so the lower corners take uvMax.y.
    const glm::vec2 uvs[4] = {
        {uvMin.x, uvMax.y}, {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}};
    const uint32_t first = vertexCount();
    for (int i = 0; i < 4; ++i) AddVertex(corners[i], n, uvs[i], color);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

// Reversing keeps corner 0 first and exchanges corners 1 and 3, which also exchanges their texture
// coordinates.
void MeshData::AddQuadFacing(const glm::vec3 (&c)[4], const glm::vec3& outward,
                             const glm::vec4& color) {
    if (glm::dot(glm::cross(c[1] - c[0], c[2] - c[0]), outward) >= 0) {
        AddQuad(c, color);
    } else {
        AddQuad({c[0], c[3], c[2], c[1]}, color);
    }
}

// Corners 0 to 3 go round the bottom and 4 to 7 lie above them in the same order; any other order
// turns faces inwards. Faces share no vertices, so each keeps its own flat normal.
void MeshData::AddHexahedron(const glm::vec3 (&c)[8], const glm::vec4& color, bool openBottom) {
    AddQuad({c[4], c[5], c[6], c[7]}, color);
    if (!openBottom) AddQuad({c[0], c[3], c[2], c[1]}, color);
    for (int i = 0; i < 4; ++i) {
        // The last side wraps round, joining corner 3 to corner 0.
        const int j = (i + 1) % 4;
        AddQuad({c[i], c[j], c[j + 4], c[i + 4]}, color);
    }
}

// Each component of min must be below that of max; one swapped axis would turn the box inside out.
void MeshData::AddBox(const glm::vec3& min, const glm::vec3& max, const glm::vec4& color,
                      bool openBottom) {
    AddHexahedron({{min.x, min.y, min.z},
                   {min.x, min.y, max.z},
                   {max.x, min.y, max.z},
                   {max.x, min.y, min.z},
                   {min.x, max.y, min.z},
                   {min.x, max.y, max.z},
                   {max.x, max.y, max.z},
                   {max.x, max.y, min.z}},
                  color, openBottom);
}

// Makes a closed tube with an elliptical section: radius.x is measured along across, radius.y at
// right angles to it. Both radii must be non-zero because the normals divide by them. A zero
// length or fewer than three segments adds nothing.
void MeshData::AddTube(const glm::vec3& a, const glm::vec3& b, const glm::vec2& radius,
                       const glm::vec3& across, int segments, const glm::vec4& color) {
    const float length = glm::length(b - a);
    if (length <= 0 || segments < 3) return;
    const glm::vec3 axis = (b - a) / length;
    // Removes the part of across that runs along the tube. If nothing is left, a world axis that
    // is not nearly parallel to the tube takes over, and the second projection squares it up.
    glm::vec3 e1 = across - glm::dot(across, axis) * axis;
    if (glm::length(e1) < 1e-5f)
        e1 = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    e1 = glm::normalize(e1 - glm::dot(e1, axis) * axis);
    const glm::vec3 e2 = glm::cross(axis, e1);
    const uint32_t first = vertexCount();
    // The seam is stored twice, with u = 0 and u = 1, so the texture does not run backwards over
    // the last segment. Eight segments give 18 side vertices.
    for (int i = 0; i <= segments; ++i) {
        const float angle = glm::two_pi<float>() * float(i) / float(segments);
        const float c = std::cos(angle), s = std::sin(angle);
        const glm::vec3 offset = e1 * (c * radius.x) + e2 * (s * radius.y);
        // On an ellipse the normal is not the offset: dividing by the radii tilts it towards the
        // shorter axis.
        const glm::vec3 normal = glm::normalize(e1 * (c / radius.x) + e2 * (s / radius.y));
        const float u = float(i) / float(segments);
        AddVertex(a + offset, normal, {u, 1}, color);
        AddVertex(b + offset, normal, {u, 0}, color);
    }
    for (int i = 0; i < segments; ++i) {
        // Even offsets from first lie at end a, odd ones at end b; adding two moves to the next
        // column.
        const uint32_t a0 = first + uint32_t(i) * 2, b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
        const glm::vec3 out = vertices[a0].normal + vertices[a1].normal;
        AddTriangleFacing(a0, b0, a1, out);
        AddTriangleFacing(a1, b0, b1, out);
    }
    // Flat caps, fanned from their centres.
    for (const float end : {0.0f, 1.0f}) {
        const glm::vec3 centre = end == 0 ? a : b;
        const glm::vec3 out = end == 0 ? -axis : axis;
        const uint32_t hub = AddVertex(centre, out, {0.5f, 0.5f}, color);
        const uint32_t ring = vertexCount();
        for (int i = 0; i < segments; ++i) {
            // The rim points are copied from the matching end because a cap needs flat normals,
            // unlike the rounded side.
            const uint32_t side = first + uint32_t(i) * 2 + (end == 0 ? 0 : 1);
            AddVertex(vertices[side].position, out, vertices[side].uv, color);
        }
        for (int i = 0; i < segments; ++i) {
            AddTriangleFacing(hub, ring + uint32_t(i), ring + uint32_t((i + 1) % segments), out);
        }
    }
}

// Rings run from the top pole to the bottom one, each with segments + 1 vertices for the texture
// seam. With 12 segments and 6 rings that is 7 * 13 = 91 vertices and 120 triangles.
void MeshData::AddSphere(const glm::vec3& centre, float radius, int segments, int rings,
                         const glm::vec4& color) {
    if (radius <= 0 || segments < 3 || rings < 2) return;
    const uint32_t first = vertexCount();
    const auto columns = uint32_t(segments + 1);
    for (int r = 0; r <= rings; ++r) {
        const float polar = glm::pi<float>() * float(r) / float(rings);
        for (int s = 0; s <= segments; ++s) {
            const float around = glm::two_pi<float>() * float(s) / float(segments);
            const glm::vec3 n(std::sin(polar) * std::cos(around), std::cos(polar),
                              std::sin(polar) * std::sin(around));
            AddVertex(centre + n * radius, n, {float(s) / float(segments), float(r) / float(rings)},
                      color);
        }
    }
    for (uint32_t r = 0; r < uint32_t(rings); ++r) {
        for (uint32_t s = 0; s < uint32_t(segments); ++s) {
            // a and b are neighbours on ring r, with c and d below them on the next ring.
            const uint32_t a = first + r * columns + s, b = a + 1, c = a + columns, d = c + 1;
            const glm::vec3 out = vertices[a].normal + vertices[d].normal;
            // The rings at the poles collapse to a point: one triangle there.
            if (r != 0) AddTriangleFacing(a, c, b, out);
            // On the last band c and d are both the bottom pole, so this triangle would have no
            // area.
            if (r + 1 != uint32_t(rings)) AddTriangleFacing(b, c, d, out);
        }
    }
}

void MeshData::AddDisc(const glm::vec3& centre, float radius, int segments,
                       const glm::vec4& color) {
    if (radius <= 0 || segments < 3) return;
    const glm::vec3 up(0, 1, 0);
    const uint32_t hub = AddVertex(centre, up, {0.5f, 0.5f}, color);
    for (int i = 0; i < segments; ++i) {
        const float angle = glm::two_pi<float>() * float(i) / float(segments);
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        AddVertex(centre + glm::vec3(d.x, 0, d.y) * radius, up, d * 0.5f + 0.5f, color);
    }
    for (int i = 0; i < segments; ++i) {
        // The modulo closes the rim on its first vertex. No seam copy is needed, as the texture is
        // laid flat across the disc.
        AddTriangleFacing(hub, hub + 1 + uint32_t(i), hub + 1 + uint32_t((i + 1) % segments), up);
    }
}

// Other must be a different object, since this loop grows the list it would be reading. Its marks
// are not carried over; only the target's own marks split the mesh.
void MeshData::Append(const MeshData& other, const glm::mat4& transform) {
    // The inverse transpose keeps normals at right angles to surfaces under uneven scaling; the
    // transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const uint32_t first = vertexCount();
    for (engine::Vertex v : other.vertices) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1));
        v.normal = glm::normalize(normalMatrix * v.normal);
        vertices.push_back(v);
    }
    // Indices are shifted past the vertices already here: with 20 present, index 3 becomes 23.
    for (uint32_t index : other.indices) indices.push_back(first + index);
}

engine::MeshRef MeshData::ToMesh(std::string name) const {
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->SetVertices(vertices);
    std::vector<engine::SubMesh> subMeshes;
    // A mark is the index count where one sub-mesh ends. One mark at 60 with 96 indices gives {0,
    // 60} and {60, 36}. Without marks the list passed on is empty.
    if (!_marks.empty()) {
        uint32_t start = 0;
        for (uint32_t mark : _marks) {
            subMeshes.push_back({start, mark - start});
            start = mark;
        }
        subMeshes.push_back({start, uint32_t(indices.size()) - start});
    }
    mesh->SetIndices(indices, std::move(subMeshes));
    return mesh;
}

// Lets builders answer unusable sizes with a named mesh that has no geometry, rather than a null
// reference.
engine::MeshRef EmptyMesh(std::string name) {
    return std::make_shared<engine::Mesh>(std::move(name));
}

bool Positive(std::initializer_list<float> values) {
    for (float value : values) {
        // NaN is not <= 0, so it needs the finite check, which also rejects infinity. An empty
        // list counts as positive.
        if (!std::isfinite(value) || value <= 0) return false;
    }
    return true;
}

}  // namespace Meshes
