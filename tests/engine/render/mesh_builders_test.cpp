// The procedural meshes: closed shapes wind outwards (the renderer culls back faces), normals
// agree with the faces, bounds are the asked size.

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/mesh_builders.h"

namespace engine::test {
namespace {

// One row of the table below. The name becomes the test's suffix, and the size is compared with
// the extent of the mesh's bounds.
struct BuilderCase {
    const char* name;
    std::function<MeshRef()> build;
    glm::vec3 size;
    bool solid;  // closed around its centre; otherwise a surface facing +y
};

class MeshBuilder : public ::testing::TestWithParam<BuilderCase> {};

TEST_P(MeshBuilder, FacesPointOutwardsAndNormalsAgree) {
    const MeshRef mesh = GetParam().build();
    const auto& v = mesh->vertices();
    const auto& indices = mesh->indices();
    ASSERT_GT(mesh->triangleCount(), 0);
    ASSERT_EQ(indices.size() % 3, 0u);
    const glm::vec3 centre = mesh->bounds().center();
    for (size_t i = 0; i < indices.size(); i += 3) {
        // Checked before the positions are read, since an index past the vertices would read
        // outside the vector.
        ASSERT_LT(std::max({indices[i], indices[i + 1], indices[i + 2]}), v.size());
        const glm::vec3 a = v[indices[i]].position, b = v[indices[i + 1]].position,
                        c = v[indices[i + 2]].position;
        // Its direction follows the winding order and its length is twice the triangle's area, so
        // a collapsed triangle has no direction for the checks below to test.
        const glm::vec3 face = glm::cross(b - a, c - a);
        ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << i / 3;
        // From the shape's centre to the triangle's, which points outwards on a convex solid. A
        // flat surface contains its own centre, so that vector would lie in the plane and the dot
        // product would be 0; +y stands in.
        const glm::vec3 out = GetParam().solid ? (a + b + c) / 3.0f - centre : glm::vec3(0, 1, 0);
        EXPECT_GT(glm::dot(face, out), 0) << "triangle " << i / 3 << " winds inwards";
        for (uint32_t k : {indices[i], indices[i + 1], indices[i + 2]}) {
            // Only the same side is asked for, not the same direction: normals smoothed across a
            // curved shape lean away from each flat face.
            EXPECT_GT(glm::dot(v[k].normal, face), 0) << "normal against triangle " << i / 3;
        }
    }
    for (const Vertex& vertex : v) EXPECT_NEAR(glm::length(vertex.normal), 1, 1e-4f);
    const glm::vec3 size = mesh->bounds().max - mesh->bounds().min;
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-4f);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-4f);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-4f);
    // The shapes are built around the origin, so an object's position is the middle of its mesh.
    EXPECT_LT(glm::length(centre), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshBuilder,
    ::testing::Values(
        BuilderCase{"box",
                    [] {
                        // Three different sizes, so that swapped axes would show.
                        return meshes::Box({1, 2, 3});
                    },
                    {1, 2, 3},
                    true},
        BuilderCase{"sphere", [] { return meshes::Sphere(0.5f, 16, 8); }, {1, 1, 1}, true},
        BuilderCase{
            "capsule", [] { return meshes::Capsule(0.3f, 1.8f, 12, 6); }, {0.6f, 1.8f, 0.6f}, true},
        BuilderCase{"cylinder", [] { return meshes::Cylinder(0.5f, 2, 12); }, {1, 2, 1}, true},
        BuilderCase{"plane",
                    [] {
                        // The two sizes run along x and z, which leaves a height of 0.
                        return meshes::Plane({4, 6}, {3, 2});
                    },
                    {4, 0, 6},
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mesh, SubMeshRangesStayInsideTheIndices) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vertex>(4));
    // Six indices and three ranges: the first fits, {3, 30} is cut to the 3 indices left after its
    // start, and {99, 3} starts past the end and becomes empty.
    mesh.SetIndices({0, 1, 2, 0, 2, 3}, {{0, 3}, {3, 30}, {99, 3}});
    EXPECT_EQ(mesh.subMeshCount(), 3);
    EXPECT_EQ(mesh.subMesh(0).indexCount, 3u);
    EXPECT_EQ(mesh.subMesh(1).indexStart, 3u);
    EXPECT_EQ(mesh.subMesh(1).indexCount, 3u);
    EXPECT_EQ(mesh.subMesh(2).indexCount, 0u);
    // There is no fourth range; asking for it gives an empty one.
    EXPECT_EQ(mesh.subMesh(3).indexCount, 0u);
    // Without ranges a single one covers everything: 5 indices make one whole triangle, so 3
    // count.
    mesh.SetIndices({0, 1, 2, 0, 2});
    EXPECT_EQ(mesh.subMeshCount(), 1);
    EXPECT_EQ(mesh.subMesh(0).indexCount, 3u) << "a partial triangle is dropped";
}

}  // namespace
}  // namespace engine::test
