/*
 * Makes tubes and ellipsoids as plain geometry and pairs their vertices with bone weights. A
 * Weighting is a function of rest position alone, so a piece needs no knowledge of the skeleton
 * when it is shaped. SkinnedMeshData keeps vertices and weights in two parallel lists that grow
 * together in Add and meet again in ToMesh. Column and Egg measure the way round with the same
 * helper, so a fraction means the same direction for texture coordinates and for an egg's depth.
 */
#include "content/players/skinned_builder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Players {
namespace {

// Round from the -x side: 0 there, the front (+z) at 0.25, +x at 0.5, the back at 0.75.
glm::vec2 Around(float fraction) {
    // The angle runs from +z towards +x: fraction 0 is -90 degrees and gives (-1, 0), while 0.5 is
    // +90 degrees and gives (1, 0).
    const float angle = (fraction - 0.25f) * glm::two_pi<float>();
    return {std::sin(angle), std::cos(angle)};
}

}  // namespace

Weighting Rigid(int bone) {
    engine::SkinWeight weight;
    // A missing bone (-1) becomes 0, as the cast would otherwise wrap it to 255. The weights keep
    // SkinWeight's defaults.
    weight.bones.x = static_cast<uint8_t>(std::max(bone, 0));
    return [weight](const glm::vec3&) { return weight; };
}

Weighting Blend(int from, int to, const glm::vec3& joint, const glm::vec3& axis, float halfWidth) {
    // The axis must not have zero length, and halfWidth must be above zero because smoothstep
    // divides by the width of the band.
    const glm::vec3 direction = glm::normalize(axis);
    return [=](const glm::vec3& p) {
        const float d = glm::dot(p - joint, direction);
        const float share = glm::smoothstep(-halfWidth, halfWidth, d);
        // The second weight is the remainder, so the pair adds up to 255 despite rounding. With
        // halfWidth 0.04, a point 0.02 past the joint has a share of 0.84375, which gives 215 to
        // the far bone and 40 to the near one.
        const auto toWeight = static_cast<uint8_t>(std::lround(share * 255));
        engine::SkinWeight weight;
        weight.bones = {static_cast<uint8_t>(std::max(from, 0)),
                        static_cast<uint8_t>(std::max(to, 0)), 0, 0};
        weight.weights = {static_cast<uint8_t>(255 - toWeight), toWeight, 0, 0};
        return weight;
    };
}

void SkinnedMeshData::Add(const Meshes::MeshData& piece, const Weighting& weighting) {
    // Taken before the append, so only the new vertices are weighted and weight v stays with
    // vertex v.
    const uint32_t first = _data.vertexCount();
    _data.Append(piece);
    for (uint32_t v = first; v < _data.vertexCount(); ++v) {
        _weights.push_back(weighting(_data.vertices[v].position));
    }
}

engine::MeshRef SkinnedMeshData::ToMesh(std::string name) const {
    engine::MeshRef mesh = _data.ToMesh(std::move(name));
    mesh->SetSkinWeights(_weights);
    return mesh;
}

Meshes::MeshData Column(std::span<const body::Section> sections, const glm::vec3& centre,
                        int segments, const glm::vec4& color, const ColumnUv& uv, bool capTop,
                        bool capBottom) {
    Meshes::MeshData data;
    // A wall needs two rows, and a single one would also make the division by rows - 1 below fail.
    if (sections.size() < 2 || segments < 3) return data;
    const auto rows = static_cast<uint32_t>(sections.size());
    const auto columns = static_cast<uint32_t>(segments + 1);  // the seam twice, for its uv
    for (uint32_t r = 0; r < rows; ++r) {
        const body::Section& s = sections[r];
        // Counted in sections, not in height: five sections sit at 0, 0.25, 0.5, 0.75 and 1
        // however far apart they are.
        const float down = static_cast<float>(r) / static_cast<float>(rows - 1);
        for (uint32_t c = 0; c < columns; ++c) {
            const float around = static_cast<float>(c) / static_cast<float>(segments);
            const glm::vec2 dir = Around(around);
            const glm::vec3 position{centre.x + dir.x * s.radius.x, s.y,
                                     centre.z + dir.y * s.radius.y};
            // Dividing by the radii gives the true normal of an ellipse, so neither radius may be
            // zero. It stays horizontal, ignoring any taper between sections.
            const glm::vec3 normal =
                glm::normalize(glm::vec3(dir.x / s.radius.x, 0, dir.y / s.radius.y));
            data.AddVertex(position, normal, uv ? uv(around, down) : glm::vec2(around, down),
                           color);
        }
    }
    for (uint32_t r = 0; r + 1 < rows; ++r) {
        for (uint32_t c = 0; c < columns - 1; ++c) {
            const uint32_t a = r * columns + c, b = a + 1, d = a + columns, e = d + 1;
            data.AddTriangleFacing(a, d, e, data.vertices[a].normal + data.vertices[e].normal);
            data.AddTriangleFacing(a, e, b, data.vertices[a].normal + data.vertices[e].normal);
        }
    }
    auto cap = [&](uint32_t row, float up) {
        const body::Section& s = sections[row];
        const glm::vec3 normal{0, up, 0};
        // Caps get their own vertices, since the wall's normals point sideways and sharing them
        // would shade the rim as if it were round.
        const uint32_t middle =
            data.AddVertex({centre.x, s.y, centre.z}, normal,
                           uv ? uv(0.5f, row ? 1.f : 0.f) : glm::vec2(0.5f), color);
        for (uint32_t c = 0; c < columns - 1; ++c) {
            const glm::vec3 p0 = data.vertices[row * columns + c].position;
            const glm::vec3 p1 = data.vertices[row * columns + c + 1].position;
            const uint32_t a =
                data.AddVertex(p0, normal, data.vertices[row * columns + c].uv, color);
            const uint32_t b =
                data.AddVertex(p1, normal, data.vertices[row * columns + c + 1].uv, color);
            data.AddTriangleFacing(middle, a, b, normal);
        }
    };
    if (capTop) cap(0, 1);
    if (capBottom) cap(rows - 1, -1);
    return data;
}

Meshes::MeshData Egg(const glm::vec3& centre, const glm::vec3& radius, int segments, int rings,
                     const glm::vec4& color, const std::function<float(float around)>& depth) {
    Meshes::MeshData data;
    if (segments < 3 || rings < 2) return data;
    const auto columns = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r <= rings; ++r) {
        const float down = static_cast<float>(r) / static_cast<float>(rings);
        for (uint32_t c = 0; c < columns; ++c) {
            const float around = static_cast<float>(c) / static_cast<float>(segments);
            const float reach = depth ? depth(around) : 1.0f;
            // With a reach of 0.5 the last ring lies at 90 degrees, on the equator, and the shell
            // ends there. All rings are still used, squeezed into the shorter span.
            const float polar = down * reach * glm::pi<float>();
            const glm::vec2 dir = Around(around) * std::sin(polar);
            const glm::vec3 unit{dir.x, std::cos(polar), dir.y};
            data.AddVertex(centre + unit * radius, glm::normalize(unit / radius), {around, down},
                           color);
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (uint32_t c = 0; c < columns - 1; ++c) {
            const uint32_t a = static_cast<uint32_t>(r) * columns + c, b = a + 1;
            const uint32_t d = a + columns, e = d + 1;
            const glm::vec3 out =
                data.vertices[a].position + data.vertices[e].position - 2.0f * centre;
            // The crown's triangles collapse to a point; AddTriangleFacing keeps the rest.
            if (r > 0) data.AddTriangleFacing(a, b, e, out);
            data.AddTriangleFacing(a, e, d, out);
        }
    }
    return data;
}

}  // namespace Players
