// Every stadium mesh is well formed: indices in range, no degenerate triangles, unit normals
// that agree with their triangles, solids wound outwards, triangle counts a phone can carry.
// Sizes that make no sense give empty meshes.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "content/meshes/advertising_board.h"
#include "content/meshes/floodlight.h"
#include "content/meshes/goal_frame.h"
#include "content/meshes/goal_net.h"
#include "content/meshes/pitch_grass.h"
#include "content/meshes/pitch_markings.h"
#include "content/meshes/sky_dome.h"
#include "content/meshes/spectator.h"
#include "content/meshes/stand.h"

namespace Meshes::test {
namespace {

// Decides which sign the signed volume must have: positive for Solid, negative for Inside. A
// Surface encloses nothing and is not measured.
enum class Kind {
    Solid,    // closed, or open only where it stands on a surface: encloses a positive volume
    Surface,  // one-sided sheet
    Inside,   // closed, seen from inside
};

// The mesh comes from a function, so it is built when its test runs and not while the cases are
// being registered.
struct ShapeCase {
    const char* name;
    std::function<engine::MeshRef()> build;
    Kind kind;
    int maxTriangles;
    // Sub-meshes from this one on are sheets even in a solid (lamp faces).
    int sheetsFrom = 1 << 30;
};

// Six times the volume the sub-meshes before the end enclose, measured from a point on the
// ground under the mesh so that faces left open on the ground add nothing.
double SignedVolume(const engine::Mesh& mesh, int end) {
    const glm::vec3 c = mesh.bounds().center();
    // For a triangle lying in the plane y = 0, all three vectors from this point lie in that plane
    // too, so their triple product is 0. A missing ground face thus changes nothing.
    const glm::vec3 origin(c.x, 0, c.z);
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    // Without a sub-mesh numbered end, all indices count. Otherwise the sum stops where that
    // sub-mesh starts, which relies on the sub-meshes lying in order in the index array.
    const size_t stop =
        mesh.subMeshCount() <= end ? idx.size() : size_t(mesh.subMesh(end).indexStart);
    double sum = 0;
    for (size_t i = 0; i + 2 < stop; i += 3) {
        const glm::dvec3 a(v[idx[i]].position - origin), b(v[idx[i + 1]].position - origin),
            d(v[idx[i + 2]].position - origin);
        // The triple product is six times the volume of the tetrahedron between origin and
        // triangle. It is positive when the triangle's winding faces away from the origin and
        // negative when it faces it, so over a closed mesh the parts outside the shape cancel out.
        sum += glm::dot(a, glm::cross(b, d));
    }
    return sum;
}

class StadiumMesh : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(StadiumMesh, IsWellFormed) {
    const engine::MeshRef mesh = GetParam().build();
    const auto& v = mesh->vertices();
    const auto& idx = mesh->indices();
    // An empty mesh would pass all the loops below without a single check, so the test stops here.
    ASSERT_GT(mesh->triangleCount(), 0);
    EXPECT_LE(mesh->triangleCount(), GetParam().maxTriangles);
    for (const engine::Vertex& vertex : v) {
        EXPECT_NEAR(glm::length(vertex.normal), 1, 1e-4f);
        EXPECT_TRUE(std::isfinite(vertex.uv.x) && std::isfinite(vertex.uv.y));
    }
    for (size_t i = 0; i < idx.size(); i += 3) {
        // Has to come before the positions are read, since a bad index would reach past the end of
        // the vertices; the ASSERT leaves the test in time.
        ASSERT_LT(std::max({idx[i], idx[i + 1], idx[i + 2]}), v.size());
        // The direction follows from the winding and the length is twice the triangle's area, so
        // this one vector serves both checks below.
        const glm::vec3 face = glm::cross(v[idx[i + 1]].position - v[idx[i]].position,
                                          v[idx[i + 2]].position - v[idx[i]].position);
        ASSERT_GT(glm::length(face), 1e-9f) << "degenerate triangle " << i / 3;
        for (size_t k = i; k < i + 3; ++k) {
            // Only the side is checked, not the exact direction: a normal smoothed across several
            // triangles may lean away from each of them.
            EXPECT_GT(glm::dot(v[idx[k]].normal, face), 0) << "normal against triangle " << i / 3;
        }
    }
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        EXPECT_GT(mesh->subMesh(s).indexCount, 0u) << "sub-mesh " << s;
    }
    // The normals were compared with the winding above, but both could be turned inwards together.
    // Only the sign of the volume shows that.
    if (GetParam().kind == Kind::Solid) {
        EXPECT_GT(SignedVolume(*mesh, GetParam().sheetsFrom), 0);
    } else if (GetParam().kind == Kind::Inside) {
        EXPECT_LT(SignedVolume(*mesh, GetParam().sheetsFrom), 0);
    }
}

// Only the floodlight sets the last field: its volume is taken from sub-mesh 0 alone, as the
// sheets start at 1. The function at the end makes each name part of the test's name, so names
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Builders, StadiumMesh,
    ::testing::Values(
        ShapeCase{"markings", [] { return PitchMarkings(); }, Kind::Surface, 1200},
        ShapeCase{"half_markings", [] { return PitchMarkings(PitchPart::AttackingHalf); },
                  Kind::Surface, 700},
        ShapeCase{"grass", [] { return PitchGrass(); }, Kind::Surface, 100},
        ShapeCase{"goal_frame", [] { return GoalFrame(); }, Kind::Solid, 800},
        ShapeCase{"goal_net", [] { return GoalNet().mesh; }, Kind::Surface, 1500},
        ShapeCase{"side_stand", [] { return Stand(SideStand()); }, Kind::Solid, 3000},
        ShapeCase{"end_stand", [] { return Stand(EndStand()); }, Kind::Solid, 3000},
        ShapeCase{"one_board", [] { return AdvertisingBoards(); }, Kind::Solid, 40},
        ShapeCase{"board_row", [] { return AdvertisingBoards(8); }, Kind::Solid, 300},
        ShapeCase{"floodlight", [] { return Floodlight(); }, Kind::Solid, 100, 1},
        ShapeCase{"seated_body", [] { return SpectatorBody(SpectatorPose::Seated); }, Kind::Solid,
                  40},
        ShapeCase{"standing_body", [] { return SpectatorBody(SpectatorPose::Standing); },
                  Kind::Solid, 40},
        ShapeCase{"seated_head", [] { return SpectatorHead(SpectatorPose::Seated); }, Kind::Solid,
                  12},
        ShapeCase{"standing_head", [] { return SpectatorHead(SpectatorPose::Standing); },
                  Kind::Solid, 12},
        ShapeCase{"sky", [] { return SkyDome(); }, Kind::Inside, 600}),
    [](const auto& info) { return std::string(info.param.name); });

struct EmptyCase {
    const char* name;
    std::function<engine::MeshRef()> build;
};

// Starts from the usable side stand and applies one change, so when a case gives an empty mesh,
// the changed field is the reason.
StandShape With(std::function<void(StandShape&)> change) {
    StandShape shape = SideStand();
    change(shape);
    return shape;
}

class UnusableSize : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(UnusableSize, GivesAnEmptyMesh) {
    const engine::MeshRef mesh = GetParam().build();
    // The builder must return a mesh object even for bad sizes; the lines below would otherwise
    // dereference null.
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->triangleCount(), 0);
    // Vertices that no triangle uses would not show in the triangle count, so they are ruled out
    // separately.
    EXPECT_TRUE(mesh->vertices().empty());
}

// Every ordering comparison with NaN is false, so a builder that only rejects values <= 0 would
// let it through and spread it into the positions.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Where a case concerns a second parameter, the others stay usable: nan_tilt passes a height of
// 40, so only the tilt can be the cause.
INSTANTIATE_TEST_SUITE_P(
    Builders, UnusableSize,
    ::testing::Values(
        EmptyCase{"no_boards", [] { return AdvertisingBoards(0); }},
        EmptyCase{"negative_boards", [] { return AdvertisingBoards(-3); }},
        EmptyCase{"flat_floodlight", [] { return Floodlight(0); }},
        EmptyCase{"sunken_floodlight", [] { return Floodlight(-10); }},
        EmptyCase{"nan_floodlight", [] { return Floodlight(kNaN); }},
        EmptyCase{"nan_tilt", [] { return Floodlight(40, kNaN); }},
        EmptyCase{"no_sky", [] { return SkyDome(0); }},
        EmptyCase{"no_rows", [] { return Stand(With([](StandShape& s) { s.rows = 0; })); }},
        EmptyCase{"negative_rows", [] { return Stand(With([](StandShape& s) { s.rows = -4; })); }},
        EmptyCase{"no_length", [] { return Stand(With([](StandShape& s) { s.length = 0; })); }},
        EmptyCase{"negative_rise",
                  [] { return Stand(With([](StandShape& s) { s.rowRise = -0.4f; })); }},
        EmptyCase{"nan_depth",
                  [] { return Stand(With([](StandShape& s) { s.rowDepth = kNaN; })); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stand, ShortStandHasTerracesButNoSeats) {
    // Too short for a block of seats between its aisles.
    const StandShape shape = With([](StandShape& s) { s.length = 2; });
    EXPECT_GT(Stand(shape)->triangleCount(), 0);
    EXPECT_TRUE(StandSeats(shape).empty());
}

TEST(Stand, SeatsSitOnTheirTreadsInsideTheStand) {
    const StandShape shape = SideStand();
    const std::vector<glm::vec3> seats = StandSeats(shape);
    ASSERT_FALSE(seats.empty());
    // Rows with equal numbers of seats make the total a multiple of the row count, so any
    // remainder means the rows differ.
    EXPECT_EQ(seats.size() % size_t(shape.rows), 0u) << "every row seats as many";
    for (const glm::vec3& seat : seats) {
        // Rows lie behind one another along z from 0, each rowDepth deep, so a seat 2.5 depths
        // back gives 2, the third row.
        const int row = int(seat.z / shape.rowDepth);
        ASSERT_GE(row, 0);
        // An ASSERT, so that TreadHeight is not asked about a row the stand does not have.
        ASSERT_LT(row, shape.rows);
        EXPECT_NEAR(seat.y, shape.TreadHeight(row), 1e-4f);
        // The stand is centred on x = 0 and reaches half its length to either side.
        EXPECT_LT(std::abs(seat.x), shape.length / 2);
    }
    EXPECT_NEAR(Stand(shape)->bounds().min.y, 0, 1e-5f);
    // Rows count from 0, so rows - 1 is the highest tread, and the mesh has to rise above it.
    EXPECT_GT(Stand(shape)->bounds().max.y, shape.TreadHeight(shape.rows - 1));
}

}  // namespace
}  // namespace Meshes::test
