/*
 * Builds basic shapes as new CPU meshes. The round solids describe their outline as strips of
 * profile points, which Lathe turns about the y axis; the box, plane and quad lay out their
 * corners directly. Normals come with the vertices instead of being calculated from the triangles,
 * so creases stay sharp and curves smooth. The order of the points in a strip decides which way
 * its faces look.
 */
#include "engine/render/mesh_builders.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace engine::meshes {
namespace {

// A point of a profile turned around the y axis: distance from the axis, height, and the
// normal in the (out, up) plane.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
};
using Strip = std::vector<ProfilePoint>;

// Turns each strip (bottom to top) into a ring of quads; consecutive strips do not join, so a
// crease (a cylinder's rim) is two strips sharing a position.
MeshRef Lathe(const char* name, const std::vector<Strip>& strips, int segments) {
    // Fewer than three sides would enclose no volume.
    segments = std::max(segments, 3);
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const Strip& strip : strips) {
        const auto first = static_cast<uint32_t>(vertices.size());
        // The first column is repeated at the end, because the seam needs both u = 0 and u = 1 at
        // one position: 24 segments give 25 columns.
        const auto columns = static_cast<uint32_t>(segments + 1);
        for (size_t i = 0; i < strip.size(); ++i) {
            const ProfilePoint& p = strip[i];
            // Runs from 1 at the strip's first point to 0 at its last, so three points get 1, 0.5
            // and 0. A strip needs at least two points, or this divides by zero.
            const float v = 1.0f - static_cast<float>(i) / static_cast<float>(strip.size() - 1);
            for (int j = 0; j <= segments; ++j) {
                const float u = static_cast<float>(j) / static_cast<float>(segments);
                const float angle = u * glm::two_pi<float>();
                const glm::vec3 around(std::cos(angle), 0, std::sin(angle));
                Vertex vertex;
                vertex.position = around * p.radius + glm::vec3(0, p.y, 0);
                vertex.normal = glm::normalize(around * p.normal.x + glm::vec3(0, p.normal.y, 0));
                vertex.uv = {u, v};
                vertices.push_back(vertex);
            }
        }
        for (uint32_t i = 0; i + 1 < strip.size(); ++i) {
            for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
                // a and b are neighbours on one ring, c and d the points after them on the next.
                // With 25 columns the first quad is 0, 1, 25, 26. On an upright wall at angle 0, a
                // to c runs along +y and a to b towards +z; y cross z is +x, outwards.
                const uint32_t a = first + i * columns + j, b = a + 1;
                const uint32_t c = a + columns, d = c + 1;
                // A ring on the axis makes one of the two triangles empty.
                if (strip[i].radius > 0) indices.insert(indices.end(), {a, c, b});
                if (strip[i + 1].radius > 0) indices.insert(indices.end(), {b, c, d});
            }
        }
    }
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

// A quarter circle of the given radius around height centerY, from angle start to end
// (radians, 0 at the equator, pi/2 at the top).
void AppendArc(Strip& strip, float radius, float centerY, float start, float end, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float a = start + (end - start) * static_cast<float>(i) / static_cast<float>(steps);
        const glm::vec2 n(std::cos(a), std::sin(a));
        // Near pi/2 the cosine can come out just below zero. Clamping gives the pole a radius of
        // exactly 0, which Lathe tests to leave out empty triangles.
        strip.push_back({radius * std::max(n.x, 0.0f), centerY + radius * n.y, n});
    }
}

}  // namespace

MeshRef Box(const glm::vec3& size) {
    const glm::vec3 half = size * 0.5f;
    struct Face {
        glm::vec3 normal, u, v;  // cross(u, v) = normal
    };
    constexpr Face kFaces[] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const Face& face : kFaces) {
        // Faces share no vertices, since each corner needs a different normal on each of its three
        // faces: 24 vertices in all.
        const auto first = static_cast<uint32_t>(vertices.size());
        constexpr glm::vec2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const glm::vec2& corner : kCorners) {
            Vertex vertex;
            // Picks a corner of the cube from -1 to 1, then scales it. For size (2, 4, 6) the +x
            // face's first corner is (1, -1, 1) times (1, 2, 3), that is (1, -2, 3).
            vertex.position = (face.normal + face.u * corner.x + face.v * corner.y) * half;
            vertex.normal = face.normal;
            // Seen from outside in the engine's left-handed axes, right is -u.
            vertex.uv = {(1 - corner.x) * 0.5f, (1 - corner.y) * 0.5f};
            vertices.push_back(vertex);
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    auto mesh = std::make_shared<Mesh>("box");
    mesh->SetVertices(std::move(vertices));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

MeshRef Sphere(float radius, int segments, int rings) {
    Strip strip;
    // With a single step both rings would lie on the axis and Lathe would make no triangles; two
    // steps add the equator.
    AppendArc(strip, radius, 0, -glm::half_pi<float>(), glm::half_pi<float>(), std::max(rings, 2));
    return Lathe("sphere", {strip}, segments);
}

MeshRef Capsule(float radius, float height, int segments, int rings) {
    // Height of the cap centres above and below the origin. Radius 0.5 and height 2 give 0.5, so
    // the caps end at -1 and 1. A height under twice the radius gives 0, a sphere.
    const float middle = std::max(height * 0.5f - radius, 0.0f);
    const int steps = std::max(rings / 2, 1);
    Strip strip;
    AppendArc(strip, radius, -middle, -glm::half_pi<float>(), 0, steps);
    // Appended to the same strip, so the quads between the two equators form the straight wall.
    AppendArc(strip, radius, middle, 0, glm::half_pi<float>(), steps);
    return Lathe("capsule", {strip}, segments);
}

MeshRef Cylinder(float radius, float height, int segments) {
    const float h = height * 0.5f;
    // The bottom runs from axis to rim and the top from rim to axis; reversing either would turn
    // that cap's faces inwards.
    const Strip bottom = {{0, -h, {0, -1}}, {radius, -h, {0, -1}}};
    const Strip side = {{radius, -h, {1, 0}}, {radius, h, {1, 0}}};
    const Strip top = {{radius, h, {0, 1}}, {0, h, {0, 1}}};
    return Lathe("cylinder", {bottom, side, top}, segments);
}

MeshRef Plane(const glm::vec2& size, const glm::ivec2& cells) {
    // At least one cell each way, as the count is a divisor below.
    const glm::ivec2 n = glm::max(cells, glm::ivec2(1));
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (int row = 0; row <= n.y; ++row) {
        for (int column = 0; column <= n.x; ++column) {
            const glm::vec2 t = glm::vec2(column, row) / glm::vec2(n);
            Vertex vertex;
            // The normal is left at Vertex's default, which already points up.
            vertex.position = {(t.x - 0.5f) * size.x, 0, (t.y - 0.5f) * size.y};
            vertex.uv = {t.x, 1 - t.y};
            vertices.push_back(vertex);
        }
    }
    const auto columns = static_cast<uint32_t>(n.x + 1);
    for (uint32_t row = 0; row < static_cast<uint32_t>(n.y); ++row) {
        for (uint32_t column = 0; column < static_cast<uint32_t>(n.x); ++column) {
            const uint32_t a = row * columns + column, b = a + 1;
            const uint32_t c = a + columns, d = c + 1;
            // a to c runs along +z and a to b along +x; z cross x is +y, so the faces look up.
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    }
    auto mesh = std::make_shared<Mesh>("plane");
    mesh->SetVertices(std::move(vertices));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

MeshRef Quad() {
    std::vector<Vertex> vertices;
    constexpr glm::vec2 kCorners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const glm::vec2& corner : kCorners) {
        Vertex vertex;
        vertex.position = {corner, 0};
        vertex.normal = {0, 0, -1};
        vertex.uv = {corner.x + 0.5f, 0.5f - corner.y};
        vertices.push_back(vertex);
    }
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->SetVertices(std::move(vertices));
    // The corners run counter-clockwise in x and y, so the indices take them in reverse to face
    // -z.
    mesh->SetIndices({0, 2, 1, 0, 3, 2});
    return mesh;
}

}  // namespace engine::meshes
