// The line markings: every line where the laws put it, nothing where they do not, and the
// attacking half without the far end.

#include <gtest/gtest.h>

#include "content/meshes/dimensions.h"
#include "content/meshes/pitch_markings.h"
#include "mesh_checks.h"

namespace Meshes::test {
namespace {

struct MarkCase {
    const char* what;
    float x, z;
    bool whole;  // drawn on the whole pitch
    bool half;   // drawn on the attacking half
};

// Just off a line means more than half its width (0.06 m) away.
const MarkCase kMarks[] = {
    {"penalty spot", 44, 0, true, true},
    {"beside the penalty spot", 44, 0.2f, false, false},
    {"penalty area front", 55 - 16.5f, 0, true, true},
    {"just inside the penalty area", 38.6f, 0, false, false},
    {"penalty area side", 47, 20.15f, true, true},
    {"penalty area side, other wing", 47, -20.15f, true, true},
    {"just outside the penalty area side", 47, 20.25f, false, false},
    {"goal area front", 49.5f, 0, true, true},
    {"goal area side", 52, 9.16f, true, true},
    {"goal line in the goal mouth", 55, 0, true, true},
    {"goal line at the corner", 55, 33.9f, true, true},
    {"touch line", 20, 34, true, true},
    {"penalty arc tip", 44 - 9.15f, 0, true, true},
    // 30 degrees round from the tip.
    {"penalty arc", 44 - 9.15f * 0.8660254f, 9.15f * 0.5f, true, true},
    {"between the arc and the area", 37.5f, 0, false, false},
    {"the circle inside the area is not drawn", 39, 7.66f, false, false},
    {"corner arc", 55 - 0.7071068f, 34 - 0.7071068f, true, true},
    {"inside the corner arc", 54.7f, 33.7f, false, false},
    {"halfway line", 0, 20, true, true},
    {"centre spot", 0, 0, true, true},
    {"centre circle, attacking side", 9.15f, 0, true, true},
    {"centre circle, far side", -9.15f, 0, true, false},
    {"far penalty spot", -44, 0, true, false},
    {"far goal line", -55, 0, true, false},
    {"far penalty area side", -47, 20.15f, true, false},
    {"open grass", 25, 10, false, false},
};

TEST(PitchMarkings, LinesLieWhereTheLawsPutThem) {
    const engine::MeshRef whole = PitchMarkings(PitchPart::Whole);
    const engine::MeshRef half = PitchMarkings(PitchPart::AttackingHalf);
    for (const MarkCase& mark : kMarks) {
        EXPECT_EQ(Covers(*whole, mark.x, mark.z), mark.whole) << mark.what << ", whole pitch";
        EXPECT_EQ(Covers(*half, mark.x, mark.z), mark.half) << mark.what << ", attacking half";
    }
}

TEST(PitchMarkings, ArcsKeepTheirRadius) {
    // Points on the penalty arc's centre line at a few angles, off it by a line width.
    const engine::MeshRef mesh = PitchMarkings();
    for (const float degrees : {-50.0f, -25.0f, 0.0f, 25.0f, 50.0f}) {
        const float a = glm::radians(degrees);
        for (const auto& [radius, covered] :
             {std::pair{9.15f, true}, std::pair{9.15f - 0.12f, false},
              std::pair{9.15f + 0.12f, false}}) {
            EXPECT_EQ(Covers(*mesh, 44 - radius * std::cos(a), radius * std::sin(a)), covered)
                << degrees << " degrees, radius " << radius;
        }
    }
}

TEST(PitchMarkings, FlatJustAboveTheGrassFacingUp) {
    const engine::MeshRef mesh = PitchMarkings();
    ASSERT_GT(mesh->triangleCount(), 0);
    for (const engine::Vertex& v : mesh->vertices()) {
        EXPECT_FLOAT_EQ(v.position.y, pitch::kLineHeight);
        EXPECT_GT(v.normal.y, 0.9999f);
    }
    EXPECT_LE(mesh->bounds().max.x, 55 + pitch::kLineWidth);
    EXPECT_GE(mesh->bounds().min.x, -55 - pitch::kLineWidth);
    EXPECT_LE(mesh->bounds().max.z, 34 + pitch::kLineWidth);
}

}  // namespace
}  // namespace Meshes::test
